#pragma once

class QImage;
class QString;

// Writes the image as a single-frame GIF89a. Pixels with alpha 0 become the
// GIF's transparent colour; every other pixel keeps its colour and drops its
// alpha. An image of at most 256 colours (255 beside a transparent one) is
// written exactly; a richer one is reduced to a fixed 6x6x6 colour cube. The
// same image always gives the same bytes. Returns false when nothing usable
// was written.
bool saveGif(const QImage& image, const QString& path);
