// Starts Tarnwell: the main window, centred on the screen, and the event loop.
#include "main_window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program takes no command line: Qt gets the program's name alone, so that no argument
    // (-style, -reverse, -geometry ...) can change the window.
    char fallbackName[] = "Quelloc";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);

    Quelloc window;
    window.showCentred();
    return app.exec();
}
