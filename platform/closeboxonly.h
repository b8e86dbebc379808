#pragma once

class QWidget;

// A tool window of the designs has a title and a close box, nothing more: it
// cannot be minimised, and a minimised one could come back only through
// whatever opened it. Qt says so in the Motif hints, which most window
// managers follow. openbox reads none of that: it gives every window a
// minimise box unless the window calls itself a menu or a toolbar, and then
// shows maximise too, greyed, beside it. Called when the window is about to
// be shown, this names it a toolbar before the utility window Qt names it, so
// openbox draws only the close box; a window manager that knows no toolbars
// reads on to the utility window. Does nothing where the window system is
// not X11.
void OfferOnlyTheCloseBox(QWidget& window);
