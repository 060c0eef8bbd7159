// The Help splash window: one stretched picture in an etched frame, dismissed by a click or a key.
#pragma once

#include <QPointer>

class QWidget;

// The program's one splash window object: it outlives its on-screen window, which each show()
// builds afresh when it is not open.
class frmSplashcc
{
public:
    frmSplashcc() = default;
    frmSplashcc(const frmSplashcc&) = delete;
    frmSplashcc& operator=(const frmSplashcc&) = delete;

    // Destroys the on-screen window too, if it is still open.
    ~frmSplashcc();

    // Opens the window, built afresh and centred on the primary screen, when it is not open, and
    // returns at once (modeless, owned by no other window). When it is open it stays where it is:
    // no second window opens and it does not move.
    void show();

    // Returns the open on-screen window, or nullptr once it has been dismissed (or never opened).
    QWidget* window() const;

private:
    QPointer<QWidget> m_window;
};
