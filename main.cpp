// Starts Tarnwell: the main window, centred, and the event loop.
#include "main_window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Quelloc window;
    window.show();
    return app.exec();
}
