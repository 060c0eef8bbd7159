// The card number box: a single-line text box whose clicks and typed characters the window sees
// as events of their own. Its change event is QLineEdit::textChanged, which Qt raises inside the
// write when the program sets a different text.
#pragma once

#include <QLineEdit>

class NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    // An empty box with no limit on its length.
    explicit NumberBox(QWidget* parent);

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
};
