#include "platform/offthetaskbar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

#include <QWidget>

#include "platform/x11connection.h"

void KeepOffTheTaskbar(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    // _NET_WM_STATE, then the states a tool window should hold.
    static const std::vector<xcb_atom_t> atoms = InternAtoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    if (std::find(atoms.begin(), atoms.end(), xcb_atom_t(XCB_ATOM_NONE)) != atoms.end())
        return;

    // Qt keeps the states it finds on a window it maps and adds its own, so
    // the ones written here reach the window manager with them.
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atoms[0], XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(begin, begin + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    const std::size_t held = states.size();
    for (std::size_t i = 1; i < atoms.size(); ++i) {
        if (std::find(states.begin(), states.end(), atoms[i]) == states.end())
            states.push_back(atoms[i]);
    }
    if (states.size() == held)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[0], XCB_ATOM_ATOM, 32,
                        std::uint32_t(states.size()), states.data());
    xcb_flush(connection);
}
