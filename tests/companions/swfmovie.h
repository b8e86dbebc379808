#pragma once

#include <QByteArray>
#include <QColor>

// A small uncompressed Flash movie (SWF 6) for tests: a square of one colour
// crossing a white 200 x 150 stage from left to right, one step a frame. One
// shape, placed anew in every frame; the movie loops as Flash movies do.
QByteArray movingSquareMovie(int frames, int framesPerSecond, QColor colour);
