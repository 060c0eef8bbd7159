// The card number box: a single-line text box whose clicks and typed characters the window sees
// as events of their own. Its change event is QLineEdit::textChanged, which Qt raises inside the
// write when the program sets a different text.
#pragma once

#include <QLineEdit>

class NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    // Sounds the desktop's beep, or whatever a test puts in its place.
    using Beep = void (*)();

    // The most characters the box holds. QLineEdit lays out and draws its whole one-line text
    // again on every repaint, each blink of the cursor included, so the CPU that an idle focused
    // box burns and the time a key takes to show grow with the length of its text; Qt also cuts
    // an over-long paste at a cost that grows with the square of the room left. 100,000 keeps a
    // full box under 5% of a core while idle and each key under 50 ms on a desktop machine
    // (tools/long_text_benchmark.sh), and still lets texts past 32,767 characters, where the
    // check-digit test stops counting pairs, reach the validation.
    static constexpr int kMaxLength = 100000;

    // An empty box that holds at most kMaxLength characters. An insertion that does not fit
    // (a paste, however made, a drop or a typed character) keeps its first characters, as many
    // as there is room for, and the box beeps.
    explicit NumberBox(QWidget* parent);

    // Replaces the beep (QApplication::beep by default), so that tests can count it.
    void setBeep(Beep beep);

signals:
    // A click into the box with the left mouse button, raised once the button is released.
    void clicked();

    // Raised for every key that types a character, before the character reaches the box, with
    // its code. Handlers run directly and may change `keyAscii`; the box then receives the code
    // as they leave it (0 drops the key). Keys that type no character raise nothing.
    void keyPress(qint16& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_leftPressedInside = false;
    Beep m_beep;
};
