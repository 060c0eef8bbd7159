// Places a top-level window centred, frame and all, before it is shown.
#pragma once

class QRect;
class QWidget;

// Gives `window`, a top-level widget whose platform window is created (QWidget::create()) but not
// shown yet, the place where its outer frame (the border and title bar that the platform or the
// window manager adds) is centred in `area`. Where the frame's size cannot be known before the
// window shows, the window is centred as if it had none. Showing the window is left to the caller.
void moveFrameToCentre(QWidget* window, const QRect& area);
