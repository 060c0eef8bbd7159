#include "splash_window/splash_window.h"

void frmSplashcc::show()
{
}

QWidget* frmSplashcc::window() const
{
    return nullptr;
}
