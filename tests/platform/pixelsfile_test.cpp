#include "platform/pixelsfile.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A picture with every kind of pixel a window draws: opaque colours, and
// for the alpha kind, see-through and half-transparent ones.
QImage sample(QImage::Format format)
{
    QImage image(7, 5, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 3, 5, QColor(200, 30, 90));
    painter.fillRect(3, 0, 4, 2, QColor(10, 220, 40, 128));
    return image;
}

TEST(PixelsFile, GivesBackThePixelsItWasGiven)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        const QImage image = sample(format);
        const QByteArray bytes = pixelsfile::encode(image);
        EXPECT_EQ(pixelsfile::decode(bytes), image);
        // Bytes that start where no 32-bit number may are copied, not read
        // in place; the picture is the same.
        const QByteArray shifted = QByteArray(1, '\0') + bytes;
        EXPECT_EQ(pixelsfile::decode(QByteArrayView(shifted).sliced(1)), image);
    }
    // Any other format is kept as a window with alpha holds it.
    const QImage straight = sample(QImage::Format_ARGB32);
    EXPECT_EQ(pixelsfile::decode(pixelsfile::encode(straight)),
              straight.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(pixelsfile::encode(QImage()).isEmpty());
}

TEST(PixelsFile, RefusesBytesThatAreNoWholePicture)
{
    const QByteArray good = pixelsfile::encode(sample(QImage::Format_RGB32));
    const auto withNumber = [&good](int at, quint32 number) {
        QByteArray bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((number >> (8 * i)) & 0xFF);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"a header alone", good.left(16)},
        {"a row short", good.chopped(7 * 4)},
        {"a byte too many", good + 'x'},
        {"another magic", QByteArray("KPX2") + good.mid(4)},
        {"no width", withNumber(4, 0)},
        {"a huge height", withNumber(8, 0x40000000)},
        {"an indexed format", withNumber(12, QImage::Format_Indexed8)},
        {"a format beyond Qt's", withNumber(12, 0xFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(pixelsfile::decode(c.bytes).isNull());
    }
}

} // namespace
