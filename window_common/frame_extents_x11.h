// Asks an X11 window manager, before a window is mapped, how wide a frame it will put around it.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

// The frame's width on each side of the client window, in pixels.
struct FrameExtents
{
    int left;
    int right;
    int top;
    int bottom;
};

// Returns the frame that the running window manager will draw around `window`, a top-level window
// that is not mapped yet and whose properties (decorations, window type) are set already. Gives
// nothing at once when no window manager runs or it does not offer the answer, and nothing after
// `patience` when it offers but does not answer.
// Sends only requests on `connection` and reads only their replies, never its events: the
// connection stays its owner's, with every event left for it.
std::optional<FrameExtents> requestFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                std::chrono::milliseconds patience);
