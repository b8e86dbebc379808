#pragma once

class QWidget;

// Puts a top-level window into the band of windows that stay on top of all
// others, or takes it out of it, keeping its place, size and visibility.
// Where the window system ignores the wish the window's flag changes all the
// same.
void SetTopMost(QWidget& window, bool topMost);
