// Pictures of the blood-type windows.

#include <array>
#include <cstdint>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/workshop/picturetable.h"

namespace {

// The icon on the tab bar: a drop of blood with a highlight, 32 x 32.
QImage paintBloodDrop()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(20, 10, 27, 15, 27, 21);
    drop.cubicTo(27, 27.5, 22, 30.5, 16, 30.5);
    drop.cubicTo(10, 30.5, 5, 27.5, 5, 21);
    drop.cubicTo(5, 15, 12, 10, 16, 2);
    QRadialGradient fill(QPointF(13, 18), 16);
    fill.setColorAt(0, QColor(0xF0, 0x50, 0x5A));
    fill.setColorAt(1, QColor(0xB0, 0x10, 0x24));
    painter.setPen(QPen(QColor(0x80, 0x0C, 0x1C), 1));
    painter.setBrush(fill);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 170));
    painter.drawEllipse(QRectF(10, 17, 4, 7));
    return image;
}

// The pair grid's bullets: a heart of 9 x 8 pixels that beats, in the
// section's tone and then a paler one, 80 ms each.
constexpr QSize BulletSize{9, 8};
constexpr int BeatMs = 80;
// A bit a pixel, the leftmost pixel in the highest of the nine bits.
constexpr std::array<std::uint16_t, 8> HeartRows = {
    0b011000110, 0b111101111, 0b111111111, 0b111111111,
    0b011111110, 0b001111100, 0b000111000, 0b000010000,
};

struct HeartTones {
    QRgb outline;
    QRgb fill;
    QRgb beat; // the fill of the second frame
};

// The heart's edge pixels take the outline, the others the fill, with one
// white gleam at the upper left.
QImage paintHeart(QRgb outline, QRgb fill)
{
    QImage image(BulletSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto inHeart = [](int x, int y) {
        return x >= 0 && x < BulletSize.width() && y >= 0 && y < BulletSize.height() &&
               (HeartRows[std::size_t(y)] >> (BulletSize.width() - 1 - x) & 1) != 0;
    };
    for (int y = 0; y < BulletSize.height(); ++y) {
        for (int x = 0; x < BulletSize.width(); ++x) {
            if (!inHeart(x, y))
                continue;
            const bool edge = !inHeart(x - 1, y) || !inHeart(x + 1, y) || !inHeart(x, y - 1) ||
                              !inHeart(x, y + 1);
            image.setPixel(x, y, edge ? outline : fill);
        }
    }
    image.setPixel(2, 2, qRgb(0xFF, 0xFF, 0xFF));
    return image;
}

// Sections 1 to 4: pink, orange, purple, blue.
constexpr HeartTones Pink{qRgb(0xC0, 0x20, 0x70), qRgb(0xFF, 0x70, 0xB0), qRgb(0xFF, 0xC0, 0xE0)};
constexpr HeartTones Orange{qRgb(0xB8, 0x50, 0x00), qRgb(0xFF, 0x90, 0x20), qRgb(0xFF, 0xD0, 0x90)};
constexpr HeartTones Purple{qRgb(0x60, 0x20, 0x90), qRgb(0xA0, 0x50, 0xE0), qRgb(0xD8, 0xB8, 0xF8)};
constexpr HeartTones Blue{qRgb(0x10, 0x40, 0xA0), qRgb(0x40, 0x80, 0xF0), qRgb(0xB0, 0xD0, 0xFF)};

template <const HeartTones& tones> std::vector<GifFrame> heartBeat()
{
    return {{paintHeart(tones.outline, tones.fill), {0, 0}, BeatMs},
            {paintHeart(tones.outline, tones.beat), {0, 0}, BeatMs}};
}

template <const HeartTones& tones> QImage heartFirstFrame()
{
    return paintHeart(tones.outline, tones.fill);
}

// The pointer over the grid's cells, 32 x 32 with its tip at (0, 0): a pink
// arrow outlined in dark red, trailing a small heart.
QImage paintPairCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(Pink.outline));
    painter.setBrush(QColor(Pink.fill));
    const QPoint arrow[] = {{0, 0}, {0, 15}, {4, 11}, {7, 18}, {9, 17}, {6, 10}, {11, 10}};
    painter.drawPolygon(arrow, int(std::size(arrow)));
    painter.end();
    const QImage heart = paintHeart(Pink.outline, Pink.fill);
    QPainter(&image).drawImage(QPoint(13, 16), heart);
    return image;
}

const PictureRows rows = {
    {"bloodtype/drop.png", {32, 32}, Format::Png, paintBloodDrop, Destination::Resource},
    {"bloodtype/heart_pink.gif", BulletSize, Format::Gif, heartFirstFrame<Pink>,
     Destination::Resource, heartBeat<Pink>},
    {"bloodtype/heart_orange.gif", BulletSize, Format::Gif, heartFirstFrame<Orange>,
     Destination::Resource, heartBeat<Orange>},
    {"bloodtype/heart_purple.gif", BulletSize, Format::Gif, heartFirstFrame<Purple>,
     Destination::Resource, heartBeat<Purple>},
    {"bloodtype/heart_blue.gif", BulletSize, Format::Gif, heartFirstFrame<Blue>,
     Destination::Resource, heartBeat<Blue>},
    {"bloodtype/pair_cursor.png", {32, 32}, Format::Png, paintPairCursor, Destination::Resource},
};

} // namespace
