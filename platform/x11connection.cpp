/*
 * Hands out the X server connection that Qt already holds, and interns atoms in a batch: every
 * request goes out before the first reply is awaited, so any number of names costs one round trip.
 */
#include "platform/x11connection.h"

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QGuiApplication>

xcb_connection_t* X11Connection()
{
    // The offscreen platform answers as X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::vector<std::uint32_t> InternAtoms(xcb_connection_t* connection,
                                       std::initializer_list<const char*> names)
{
    std::vector<xcb_intern_atom_cookie_t> asked;
    for (const char* name : names)
        asked.push_back(xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name));
    std::vector<std::uint32_t> atoms;
    for (const xcb_intern_atom_cookie_t& cookie : asked) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
        std::free(reply);
    }
    return atoms;
}
