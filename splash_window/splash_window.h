// The Help splash window.
#pragma once

class QWidget;

// The program's one splash window object: it outlives its on-screen window, which each show()
// builds afresh when it is not open.
class frmSplashcc
{
public:
    void show();
    QWidget* window() const;
};
