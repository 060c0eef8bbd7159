// Opens a web address through the Windows shell. Plain Win32, so it cross-compiles without Qt.
#include "main_window/shell_open.h"

#include <windows.h>

namespace shell {
namespace {

using ShellExecuteAFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

ShellExecuteAFunction bindShellExecute()
{
    // Only the system folder is searched, so a shell32.dll planted beside the program or in the
    // working folder is never loaded.
    const HMODULE shell32 = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!shell32)
        return nullptr;
    return reinterpret_cast<ShellExecuteAFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteA")));
}

} // namespace

void openWithDesktop(std::uintptr_t ownerWindow, const char* operation, const char* address)
{
    // Looked up on the first call only; the binding, or its absence, lasts for the run.
    static const ShellExecuteAFunction shellExecute = bindShellExecute();
    if (!shellExecute)
        return;
    // The page is opened for the user to see, so the browser's window is shown normally.
    shellExecute(reinterpret_cast<HWND>(ownerWindow), operation, address, nullptr, nullptr,
                 SW_SHOWNORMAL);
}

} // namespace shell
