#pragma once

// A busy X server may refuse a new connection for a moment, when its queue of
// clients waiting to be accepted is full; Qt then ends the program at once.
// Called before the application object, this waits until the display takes a
// connection, for at most the time given. It does nothing where the program
// will not draw on an X display (no DISPLAY, or another platform chosen).
void WaitForDisplay(int timeoutMs = 5000);
