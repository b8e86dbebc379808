#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

struct xcb_connection_t;

// The application's connection to its X server, or null where the window
// system is not X11. For the few things Qt does not say to the window manager
// as the program needs them said.
xcb_connection_t* X11Connection();

// The atoms of these names, in their order, asked for together in one round
// trip; 0 (XCB_ATOM_NONE) for one the server did not give. An atom stays the
// same for as long as the connection lasts, so a caller asks once.
std::vector<std::uint32_t> InternAtoms(xcb_connection_t* connection,
                                       std::initializer_list<const char*> names);
