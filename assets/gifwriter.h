#pragma once

#include <span>

#include <QImage>
#include <QPoint>

class QString;

// Writes the image as a single-frame GIF89a. Pixels with alpha 0 become the
// GIF's transparent colour; every other pixel keeps its colour and drops its
// alpha. An image of at most 256 colours (255 beside a transparent one) is
// written exactly; a richer one is reduced to a fixed 6x6x6 colour cube. The
// same image always gives the same bytes. Returns false when nothing usable
// was written.
bool saveGif(const QImage& image, const QString& path);

// One picture of an animation: where it lies on the first frame's area and how
// long it shows before the next.
struct GifFrame {
    QImage image;
    QPoint offset;
    int delayMs = 0;
};

// Writes the frames as a GIF89a animation that repeats forever, on an area the
// size of the first frame; each frame is cleared to transparent before the
// next is drawn. All frames share one palette, chosen as for saveGif. Returns
// false, writing nothing, for no frames or a frame outside the area.
bool saveAnimatedGif(std::span<const GifFrame> frames, const QString& path);
