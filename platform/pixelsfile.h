#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// A still picture compiled into the programs is kept as the pixels the
// windows draw, so that showing it decodes nothing and loads no image
// plug-in: a "pixels" file. It holds a 16-byte header ("KPX1", then the width,
// the height and the QImage format, each a little-endian 32-bit number) and
// the rows, 4 bytes a pixel, in Format_RGB32 or Format_ARGB32_Premultiplied.
namespace pixelsfile {

inline constexpr char Suffix[] = ".pixels";

// The file of an image; empty for a null image.
QByteArray encode(const QImage& image);

// The image the bytes hold, drawn from the bytes themselves where they are
// aligned for it (the bytes must then outlive the image, as a compiled-in
// resource does) and copied where not. A null image for bytes that are not a
// whole pixels file.
QImage decode(QByteArrayView bytes);

} // namespace pixelsfile
