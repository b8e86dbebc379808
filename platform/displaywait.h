#pragma once

struct xcb_connection_t;

// A busy X server may refuse a new connection for a moment, when its queue of
// clients waiting to be accepted is full; Qt then ends the program at once.
// Made before the application object, this waits until the display takes a
// connection, for at most the time given, and keeps that connection while it
// lives: an X server resets itself when its last client leaves, so closing
// it at once would, on a display with no other client, make the
// application's own connection wait for the reset. It does nothing where the
// program will not draw on an X display (no DISPLAY, or another platform
// chosen).
class DisplayWait {
public:
    explicit DisplayWait(int timeoutMs = 5000);
    ~DisplayWait();
    DisplayWait(const DisplayWait&) = delete;
    DisplayWait& operator=(const DisplayWait&) = delete;

private:
    xcb_connection_t* connection_ = nullptr;
};
