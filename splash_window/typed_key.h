// Which key presses type a character, judged from the key and its modifiers alone.
#pragma once

#include <Qt>

namespace splash_window {

// Returns true when pressing `key` (a Qt::Key value) with `modifiers` types a character: a
// printable key, Space, Tab, Enter, Backspace or Escape, or Ctrl with a letter (a control
// character). Navigation and function keys, Delete, modifiers on their own, Ctrl with anything
// but a letter, and Alt combinations (the desktop's own keys) type none. The event's text() is
// deliberately not consulted: X11 and synthetic events disagree on it for Delete and Ctrl+letter.
bool keyTypesCharacter(int key, Qt::KeyboardModifiers modifiers);

} // namespace splash_window
