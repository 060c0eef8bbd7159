// Opens a web address through the desktop's handler for web addresses, where there is no Windows
// shell.
#include "main_window/shell_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstring>

namespace shell {

void openWithDesktop(std::uintptr_t /*ownerWindow*/, const char* operation, const char* address)
{
    // The desktop's handler knows one operation, opening; it picks its own owner window.
    if (std::strcmp(operation, "open") != 0)
        return;
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(address), QUrl::StrictMode));
}

} // namespace shell
