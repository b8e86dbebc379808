#include "platform/topmost.h"

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>

#include "platform/x11connection.h"

namespace {

// The layers of the older GNOME hints: an ordinary window's, and the band on
// top of it.
constexpr std::uint32_t NormalLayer = 4;
constexpr std::uint32_t OnTopLayer = 6;

// Qt asks for the band in the standard's state requests. icewm puts a window
// first shown with that state into the band as into a state of its own, not a
// layer asked for, and drops every later request to leave it; asked in its
// own layer hints, it moves the window either way. Window managers that do
// not know those hints pass over the request; those that do read the same
// wish in it.
void askForLayer(const QWidget& window, bool topMost)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    static const xcb_atom_t layer = InternAtoms(connection, {"_WIN_LAYER"}).front();
    if (layer == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The request goes to the root window of the window's own screen.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        return;
    const xcb_window_t root = geometry->root;
    std::free(geometry);

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = layer;
    event.data.data32[0] = topMost ? OnTopLayer : NormalLayer;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

} // namespace

void SetTopMost(QWidget& window, bool topMost)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    // Setting a widget's flags re-creates and hides its window; the flag goes
    // to the window system's window as it stands, and the widget only
    // remembers it for a window made later.
    window.overrideWindowFlags(flags);
    QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    handle->setFlag(Qt::WindowStaysOnTopHint, topMost);
    // A window not shown is in no band: the flag goes with it when it is
    // mapped.
    if (window.isVisible())
        askForLayer(window, topMost);
}
