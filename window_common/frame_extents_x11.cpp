// Asks the window manager for a window's frame before the window is mapped: the EWMH
// _NET_REQUEST_FRAME_EXTENTS message, answered in the window's _NET_FRAME_EXTENTS property.
#include "window_common/frame_extents_x11.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A window manager that offers the answer gives it within a millisecond or two.
constexpr std::chrono::milliseconds kPollInterval{1};

struct FreeReply
{
    void operator()(void* reply) const
    {
        std::free(reply);
    }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

enum Atom : std::size_t
{
    SupportingWmCheck,
    Supported,
    RequestFrameExtents,
    FrameExtentsProperty,
    AtomCount
};
constexpr std::array<const char*, AtomCount> kAtomNames{
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
};

// Every request here takes its error with its reply: an error left to the event queue would
// reach the connection's owner as one of its own.
template <typename T>
Reply<T> takeReply(T* reply, xcb_generic_error_t* error)
{
    std::free(error);
    return Reply<T>(reply);
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type, std::uint32_t items)
{
    return xcb_get_property(connection, 0, window, property, type, 0, items);
}

// The property's 32-bit items; none when the property or the window does not exist.
std::vector<std::uint32_t> propertyItems(xcb_connection_t* connection,
                                         xcb_get_property_cookie_t cookie)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = takeReply(xcb_get_property_reply(connection, cookie, &error), error);
    if (!reply || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {items, items + count};
}

} // namespace

std::optional<FrameExtents> requestFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                std::chrono::milliseconds patience)
{
    // The atoms and the window's root in one round trip.
    std::array<xcb_intern_atom_cookie_t, AtomCount> atomCookies{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        atomCookies[i] = xcb_intern_atom(
            connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, window);
    std::array<xcb_atom_t, AtomCount> atoms{};
    bool interned = true;
    for (std::size_t i = 0; i < AtomCount; ++i) {
        xcb_generic_error_t* error = nullptr;
        const auto reply =
            takeReply(xcb_intern_atom_reply(connection, atomCookies[i], &error), error);
        interned = interned && reply;
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    xcb_generic_error_t* error = nullptr;
    const auto geometry =
        takeReply(xcb_get_geometry_reply(connection, geometryCookie, &error), error);
    if (!interned || !geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;

    // A running window manager names a child window of its own on the root window and sets the
    // same property, naming that child, on the child itself. A name left behind by a window
    // manager that has gone names a window that no longer exists or lacks the property.
    const std::vector<std::uint32_t> named = propertyItems(
        connection, askProperty(connection, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1));
    if (named.size() != 1)
        return std::nullopt;
    const auto confirmCookie =
        askProperty(connection, named[0], atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto supportedCookie =
        askProperty(connection, root, atoms[Supported], XCB_ATOM_ATOM, 1024);
    const std::vector<std::uint32_t> confirmed = propertyItems(connection, confirmCookie);
    const std::vector<std::uint32_t> supported = propertyItems(connection, supportedCookie);
    if (confirmed != named
        || std::find(supported.begin(), supported.end(), atoms[RequestFrameExtents])
               == supported.end())
        return std::nullopt;

    // Sent on the connection that set the window's properties, after them, so the window
    // manager reads the decorations and window type the window will be shown with.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms[RequestFrameExtents];
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // Waiting for the property's change event would take events from the connection's owner,
    // so the property is read until it is there.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::vector<std::uint32_t> extents =
            propertyItems(connection, askProperty(connection, window, atoms[FrameExtentsProperty],
                                                  XCB_ATOM_CARDINAL, 4));
        if (extents.size() == 4) {
            return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                                static_cast<int>(extents[2]), static_cast<int>(extents[3])};
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}
