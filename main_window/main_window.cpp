#include "main_window/main_window.h"

Quelloc::Quelloc(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tarnwell 1.0 - Freeware"));
}
