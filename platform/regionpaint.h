#pragma once

#include <QPainter>
#include <QRegion>

// Paints what `draw` draws through each rectangle of the region on its own.
// Through a region of many rectangles (a window's or a box's ground around
// its controls), Qt's raster engine hands a picture's lines to threads it
// starts for them, which costs a window's first showing more than it saves;
// clipped to one rectangle, a picture is copied or scaled straight.
template <typename Draw>
void paintRectangleByRectangle(QPainter& painter, const QRegion& region, const Draw& draw)
{
    for (const QRect& part : region) {
        painter.setClipRect(part);
        draw(part);
    }
}
