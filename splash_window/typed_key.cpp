// Which key presses type a character.
#include "splash_window/typed_key.h"

namespace splash_window {

namespace {

// Qt gives a key that produces a character the code of that character (upper case for letters);
// its own named keys (arrows, F-keys, Delete, modifiers, dead keys ...) start here.
constexpr int kFirstSpecialKey = 0x01000000;

bool isLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

bool keyTypesCharacter(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Alt alone with a key is a menu or window shortcut; Ctrl+Alt is AltGr on Windows, which
    // types the layout's third-level characters.
    if (alt && !ctrl) {
        return false;
    }
    if (ctrl && !alt) {
        return isLetter(key);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return key >= Qt::Key_Space && key < kFirstSpecialKey;
    }
}

} // namespace splash_window
