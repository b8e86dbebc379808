#pragma once

class QWidget;

// A tool window (a companion's bar or about box) has no taskbar button and no
// place in the pager, as on the platform the designs were made for; Qt says
// nothing of the kind on X11, and most window managers list such a window.
// Called before the window is mapped, this adds the two states to what Qt
// tells the window manager then. A window manager drops the states of a window
// it no longer manages, so it is called again at every show of a hidden
// window. Does nothing where the window system is not X11.
void KeepOffTheTaskbar(QWidget& window);
