// The card number box's events.
#include "main_window/number_box.h"

#include "window_common/typed_character.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
    , m_beep(QApplication::beep)
{
    setMaxLength(kMaxLength);
    // Without a validator or an input mask, Qt raises this only where the maximum length cut an
    // insertion short: typed, pasted by key, context menu or middle button, dropped, or committed
    // by an input method.
    connect(this, &QLineEdit::inputRejected, this, [this] { m_beep(); });
}

void NumberBox::setBeep(Beep beep)
{
    m_beep = beep;
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    const std::optional<qint16> typed =
        typedCharacterCode(event->key(), event->modifiers(), event->text());
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    qint16 keyAscii = *typed;
    emit keyPress(keyAscii);
    if (keyAscii == *typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (keyAscii == 0)
        return;
    // The handler typed another character in place of this one.
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                       QString(QChar(static_cast<char16_t>(keyAscii))));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void NumberBox::mousePressEvent(QMouseEvent* event)
{
    m_leftPressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_leftPressedInside && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_leftPressedInside = false;
    if (click)
        emit clicked();
}
