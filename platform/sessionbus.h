#pragma once

#include <thread>

// Where no session bus can be found (no address in the environment, no bus of
// the user's session, and no launcher to start one), the bus library still
// starts a process when a program first asks for the bus, to try the launcher
// in every folder of the search path; Qt's accessibility support asks when the
// first window is shown, and that process cost the start about as much as
// building the main window. This says so in the environment instead, by the
// address "disabled:", which no bus library connects to, so nothing is started
// to look. The programs this one starts inherit it, as they would find no bus
// either. Called before the program makes a thread: the environment is not
// safe to change while another thread may read it.
void ForgoTheSessionBusWhereNoneCanBeFound();

// Qt's accessibility support connects to the session bus when a program shows
// its first window, and the showing waits for it: where the bus has to be
// looked for, that is longer than the program takes to build its first
// window. Made once the application object exists, this connects in a thread
// of its own while the window is built, and the showing then finds the
// connection made. It waits for the connection before it goes. Where the
// environment says there is no bus, the showing finds that at once, and no
// thread is made.
class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::thread connecting_;
};
