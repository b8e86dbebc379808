#pragma once

struct xcb_connection_t;

// The application's connection to its X server, or null where the window
// system is not X11. For the few things Qt does not say to the window manager
// as the program needs them said.
xcb_connection_t* X11Connection();
