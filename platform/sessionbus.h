#pragma once

#include <thread>

// Qt's accessibility support connects to the session bus when a program shows
// its first window, and the showing waits for it: where the bus has to be
// looked for, as on a display with no desktop, that is longer than the
// program takes to build its first window. Made once the application object
// exists, this connects in a thread of its own while the window is built, and
// the showing then finds the connection made. It waits for the connection
// before it goes.
class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::thread connecting_;
};
