#pragma once

class QWidget;

// Minimising marks a window, for the window system, to start as an icon the
// next time it is mapped; when the window manager restores it (a task-bar
// click) nobody takes that mark back. A window hidden and shown again would
// then come back as an icon, with nothing of the program on screen. Called
// before a hidden window is shown, this makes it start normal. Does nothing
// where the window system is not X11.
void ClearIconicStart(QWidget& window);
