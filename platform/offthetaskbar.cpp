#include "platform/offthetaskbar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

#include <QWidget>

#include "platform/x11connection.h"

namespace {

// _NET_WM_STATE, then the states a tool window should hold. An atom stays the
// same for as long as the connection lasts, so they are asked for once.
using StateAtoms = std::array<xcb_atom_t, 3>;
StateAtoms internStateAtoms(xcb_connection_t* connection)
{
    const std::array names{"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                           "_NET_WM_STATE_SKIP_PAGER"};
    std::array<xcb_intern_atom_cookie_t, names.size()> asked{};
    for (std::size_t i = 0; i < names.size(); ++i)
        asked[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    StateAtoms atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    return atoms;
}

} // namespace

void KeepOffTheTaskbar(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    static const StateAtoms atoms = internStateAtoms(connection);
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
