#include "platform/pixelsfile.h"

#include <QtEndian>

namespace pixelsfile {

namespace {

constexpr char Magic[4] = {'K', 'P', 'X', '1'};
constexpr qsizetype HeaderSize = 16;
constexpr qsizetype BytesPerPixel = 4;
// Larger than any picture of ours, small enough that no size overflows.
constexpr quint32 MaxSide = 16384;

quint32 numberAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

void appendNumber(QByteArray& bytes, quint32 number)
{
    char little[4];
    qToLittleEndian(number, little);
    bytes.append(little, 4);
}

} // namespace

QByteArray encode(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rows = image.format() == QImage::Format_RGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(Magic, sizeof Magic);
    appendNumber(bytes, quint32(rows.width()));
    appendNumber(bytes, quint32(rows.height()));
    appendNumber(bytes, quint32(rows.format()));
    for (int y = 0; y < rows.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)),
                     rows.width() * BytesPerPixel);
    return bytes;
}

QImage decode(QByteArrayView bytes)
{
    if (bytes.size() < HeaderSize || !bytes.startsWith(QByteArrayView(Magic, sizeof Magic)))
        return {};
    const quint32 width = numberAt(bytes, 4);
    const quint32 height = numberAt(bytes, 8);
    // The number is checked before it is taken for a format: not every
    // number is one.
    const quint32 number = numberAt(bytes, 12);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide ||
        (number != QImage::Format_RGB32 && number != QImage::Format_ARGB32_Premultiplied) ||
        bytes.size() != HeaderSize + qsizetype(width) * height * BytesPerPixel)
        return {};
    const auto format = QImage::Format(number);
    const auto* rows = reinterpret_cast<const uchar*>(bytes.data() + HeaderSize);
    const QImage view(rows, int(width), int(height), qsizetype(width) * BytesPerPixel, format);
    // A 32-bit pixel wants an address it divides.
    return reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0 ? view : view.copy();
}

} // namespace pixelsfile
