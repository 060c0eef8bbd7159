// Asks the desktop to open a web address, as a click on the main window's link label does.
#pragma once

#include <cstdint>

namespace shell {

// One request to the desktop: the owner window's native handle, the operation ("open") and the
// address, both plain ASCII. No parameters and no working directory; the outcome is not reported.
using Opener = void (*)(std::uintptr_t ownerWindow, const char* operation, const char* address);

// The platform's opener: the Windows shell's ShellExecuteA, looked up in shell32.dll on the first
// call and kept bound for the rest of the run (a failed lookup makes the call do nothing); on
// other desktops the address goes to Qt's QDesktopServices.
void openWithDesktop(std::uintptr_t ownerWindow, const char* operation, const char* address);

} // namespace shell
