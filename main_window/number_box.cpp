// The card number box's events.
#include "main_window/number_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace {

constexpr qint16 kCarriageReturn = 13;
constexpr qint16 kBackspace = 8;
constexpr qint16 kEscape = 27;

} // namespace

std::optional<qint16> typedCharacterCode(int key, Qt::KeyboardModifiers modifiers,
                                         const QString& text)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Alt with a key is a menu or window key, never a typed character; Ctrl+Alt is AltGr on
    // Windows, which types the layout's third-level characters, so `text` decides there.
    if (alt && !ctrl)
        return std::nullopt;
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<qint16>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kCarriageReturn;
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Escape:
        return kEscape;
    case Qt::Key_Delete:
        // X11 reports "\x7f" for it, but Delete edits the text without typing a character.
        return std::nullopt;
    default:
        if (text.isEmpty())
            return std::nullopt;
        return static_cast<qint16>(text.at(0).unicode());
    }
}

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit stops at 32767 characters by default; the box takes any text, however long.
    setMaxLength(std::numeric_limits<int>::max());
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
