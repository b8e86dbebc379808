#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// Painters shared by several painter files. Every painter paints from nothing
// but its own code: no clock, no randomness, no antialiasing and no font
// outside the fixed Debian packages, so every run paints the same pixels.

// Paper with a ruling of one-pixel lines and a thin grey outline: the ground
// of the main window and of the message windows.
struct RuledPaper {
    QSize size;
    QColor ground;
    QColor rule;
    int firstRule; // the row of the first line
    int pitch;     // rows from one line to the next
};
QImage paintRuledPaper(const RuledPaper& paper);
