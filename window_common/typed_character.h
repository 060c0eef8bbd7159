// Which key presses type a character, and which character code they type, as a Windows desktop
// reports typed characters to a window's key press event. Both windows use it.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

// The character code that pressing `key` with `modifiers` types: Enter and Return type 13,
// Backspace 8, Tab 9, Escape 27, Ctrl with a letter its control character (Ctrl+A is 1), and any
// other key the first UTF-16 unit of `text`. Delete, Alt with a key, Ctrl with anything but a
// letter, and keys that type nothing (arrows, function keys, modifiers alone) give no code.
// The key and modifiers decide wherever a real X11 server and Qt Test's synthetic events
// disagree on `text` (Delete is "\x7f" under X11, Ctrl+A "\x01" under X11 but "a" in Qt Test).
inline std::optional<qint16> typedCharacterCode(int key, Qt::KeyboardModifiers modifiers,
                                                const QString& text)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Alt with a key is a menu or window key, never a typed character; Ctrl+Alt is AltGr on
    // Windows, which types the layout's third-level characters, so `text` decides there.
    if (alt && !ctrl)
        return std::nullopt;
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<qint16>(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return qint16{13};
    case Qt::Key_Backspace:
        return qint16{8};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return qint16{9};
    case Qt::Key_Escape:
        return qint16{27};
    case Qt::Key_Delete:
        // Delete edits the text without typing a character.
        return std::nullopt;
    default:
        if (text.isEmpty())
            return std::nullopt;
        return static_cast<qint16>(text.at(0).unicode());
    }
}
