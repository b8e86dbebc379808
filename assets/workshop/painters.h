#pragma once

#include <QImage>

// One function per picture, each painting from nothing but its own code: no
// clock, no randomness, no antialiasing and no font outside the fixed Debian
// packages, so every run paints the same pixels.

// The main window's background: the exact size of its client area, white paper
// with a calm ruling and an outline.
QImage paintMainBackground();
