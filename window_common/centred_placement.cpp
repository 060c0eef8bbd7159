// Centres a top-level window, frame and all, before it is shown.
#include "window_common/centred_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#if defined(TARNWELL_X11) && QT_CONFIG(xcb)
#include "window_common/frame_extents_x11.h"

#include <chrono>
#endif

namespace {

#if defined(TARNWELL_X11) && QT_CONFIG(xcb)
// Long enough for a busy window manager, short enough that a start-up that waits in vain for one
// that never answers is not noticed.
constexpr std::chrono::milliseconds kWindowManagerPatience{100};

// On X11 the window manager draws the frame, and Qt learns its size only once the window is
// mapped and framed: too late, the window would have to move after showing. The window manager
// is asked instead; where none answers, the frame counts as empty, the place that Qt itself
// would give.
QMargins frameFromWindowManager(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return {};
    const std::optional<FrameExtents> extents = requestFrameExtents(
        x11->connection(), static_cast<xcb_window_t>(window->winId()), kWindowManagerPatience);
    if (!extents)
        return {};
    // The window manager counts device pixels; Qt places the window in logical ones.
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    return {qRound(extents->left / ratio), qRound(extents->top / ratio),
            qRound(extents->right / ratio), qRound(extents->bottom / ratio)};
}
#endif

// The frame that `window`, created but not shown, will have on screen.
QMargins expectedFrame(QWidget* window)
{
#if defined(TARNWELL_X11) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return frameFromWindowManager(window);
#endif
    // Platforms that draw the frame themselves (Windows) know it as soon as the window exists.
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

} // namespace

void moveFrameToCentre(QWidget* window, const QRect& area)
{
    Q_ASSERT(window->testAttribute(Qt::WA_WState_Created) && !window->isVisible());
    const QMargins frame = expectedFrame(window);
    QRect outer = window->geometry().marginsAdded(frame);
    outer.moveCenter(area.center());
    // The client window's own place, not the frame's: on X11 Qt then asks the window manager to
    // leave the client window exactly there (static gravity) and to grow the frame around it.
    window->setGeometry(outer.marginsRemoved(frame));
}
