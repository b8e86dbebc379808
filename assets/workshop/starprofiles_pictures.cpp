// Pictures of the star-sign profiles: the two star flowers, the flower cursor,
// the symbol placeholder and the twelve signs' symbols.

#include <cmath>
#include <string>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

// The flowers' tones, darkest first.
struct FlowerTones {
    QRgb petalEdge;
    QRgb petal;
    QRgb heart;
};

constexpr FlowerTones Pink{qRgb(0xC8, 0x20, 0x98), qRgb(0xFF, 0x80, 0xC8), qRgb(0xFF, 0xE8, 0xF4)};
constexpr FlowerTones Orange{qRgb(0xD8, 0x58, 0x00), qRgb(0xFF, 0xA8, 0x30),
                             qRgb(0xFF, 0xF0, 0xA0)};
constexpr int FlowerDelayMs = 80;

// One row of text a pixel: E the petals' edge, p a petal, h the heart, '.'
// transparent.
QImage pixelArt(const std::vector<const char*>& rows, const FlowerTones& tones)
{
    const int width = static_cast<int>(std::char_traits<char>::length(rows.front()));
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            switch (rows[static_cast<std::size_t>(y)][x]) {
            case 'E':
                image.setPixel(x, y, tones.petalEdge);
                break;
            case 'p':
                image.setPixel(x, y, tones.petal);
                break;
            case 'h':
                image.setPixel(x, y, tones.heart);
                break;
            default:
                break;
            }
        }
    }
    return image;
}

// A star flower opening and closing: the full five-petalled bloom, then a
// smaller bud in its middle.
std::vector<GifFrame> flower(const FlowerTones& tones)
{
    const QImage bloom = pixelArt({"....E....", "...EpE...", "EEEphpEEE", ".EphhhpE.", "..EphpE..",
                                   ".EpE.EpE.", ".EE...EE.", "........."},
                                  tones);
    const QImage bud =
        pixelArt({"...E..", "..EpE.", ".EphpE", "..EpE.", "...E..", "......"}, tones);
    return {{bloom, {0, 0}, FlowerDelayMs}, {bud, {1, 1}, FlowerDelayMs}};
}

std::vector<GifFrame> pinkFlower()
{
    return flower(Pink);
}

std::vector<GifFrame> orangeFlower()
{
    return flower(Orange);
}

QImage pinkFlowerFirst()
{
    return pinkFlower().front().image;
}

QImage orangeFlowerFirst()
{
    return orangeFlower().front().image;
}

// A pointer arrow in red with a white outline, its tip at the top left pixel,
// in plain colours as a sixteen-colour cursor has them.
QImage paintFlowerCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPolygon arrow({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}});
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.setBrush(QColor(0xFF, 0x00, 0x00));
    painter.drawPolygon(arrow);
    return image;
}

constexpr int SymbolSize = 30;

// The tile every symbol stands on: pale, with a thin rounded border.
QImage symbolTile()
{
    QImage image(SymbolSize, SymbolSize, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB8, 0xA8, 0xE0), 1));
    painter.setBrush(QColor(0xF6, 0xF2, 0xFF));
    painter.drawRoundedRect(QRectF(0.5, 0.5, SymbolSize - 1, SymbolSize - 1), 4, 4);
    return image;
}

// Before any symbol has loaded: a faint five-pointed star.
QImage paintSymbolPlaceholder()
{
    QImage image = symbolTile();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC8, 0xC0, 0xD8), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(starPath(QPointF(15, 15.5), 10.0, 4.2, 5));
    return image;
}

// A sign's symbol, drawn as a line in deep violet on the tile.
QImage paintSymbol(const QPainterPath& glyph)
{
    QImage image = symbolTile();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x50, 0x28, 0x98), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glyph);
    return image;
}

// The ram's horns.
QImage paintAries()
{
    QPainterPath path;
    path.moveTo(15, 25);
    path.cubicTo(15, 14, 13, 7, 9, 7);
    path.cubicTo(6, 7, 4, 9, 4, 12);
    path.cubicTo(4, 14, 5, 16, 7, 16);
    path.moveTo(15, 25);
    path.cubicTo(15, 14, 17, 7, 21, 7);
    path.cubicTo(24, 7, 26, 9, 26, 12);
    path.cubicTo(26, 14, 25, 16, 23, 16);
    return paintSymbol(path);
}

// The bull's head: a circle under a pair of horns.
QImage paintTaurus()
{
    QPainterPath path;
    path.addEllipse(QPointF(15, 19.5), 6, 6);
    path.moveTo(5, 5);
    path.cubicTo(7, 12, 11, 13.5, 15, 13.5);
    path.cubicTo(19, 13.5, 23, 12, 25, 5);
    return paintSymbol(path);
}

// The twins: two pillars between two bowed bars.
QImage paintGemini()
{
    QPainterPath path;
    path.moveTo(6, 5.5);
    path.quadTo(15, 9.5, 24, 5.5);
    path.moveTo(6, 24.5);
    path.quadTo(15, 20.5, 24, 24.5);
    path.moveTo(11, 7.6);
    path.lineTo(11, 22.4);
    path.moveTo(19, 7.6);
    path.lineTo(19, 22.4);
    return paintSymbol(path);
}

// The crab: two claws curling round each other.
QImage paintCancer()
{
    QPainterPath path;
    path.addEllipse(QPointF(9, 11), 3, 3);
    path.moveTo(9, 8);
    path.cubicTo(14, 5, 22, 6, 25, 10);
    path.addEllipse(QPointF(21, 19), 3, 3);
    path.moveTo(21, 22);
    path.cubicTo(16, 25, 8, 24, 5, 20);
    return paintSymbol(path);
}

// The lion's mane: a small circle and a sweeping tail.
QImage paintLeo()
{
    QPainterPath path;
    path.addEllipse(QPointF(9, 18), 4, 4);
    path.moveTo(12, 15.5);
    path.cubicTo(8, 10, 9, 5, 15, 5);
    path.cubicTo(21, 5, 22, 11, 18.5, 16.5);
    path.cubicTo(15.5, 21, 17, 25, 20, 25);
    path.cubicTo(23, 25, 25, 23, 25, 21);
    return paintSymbol(path);
}

// The first two legs of an m, shared by the maiden and the scorpion.
void mLegs(QPainterPath& path, float bottom)
{
    path.moveTo(4, 9);
    path.quadTo(6, 6.5, 7, 9);
    path.lineTo(7, bottom);
    path.moveTo(7, 11);
    path.cubicTo(8, 6.5, 12, 6.5, 12, 11);
    path.lineTo(12, bottom);
    path.moveTo(12, 11);
    path.cubicTo(13, 6.5, 17, 6.5, 17, 11);
}

// The maiden: an m whose last leg loops and crosses itself.
QImage paintVirgo()
{
    QPainterPath path;
    mLegs(path, 24);
    path.lineTo(17, 19);
    path.cubicTo(17, 24, 24, 24, 24, 18.5);
    path.cubicTo(24, 14.5, 19.5, 14.5, 18, 19);
    path.lineTo(15, 26);
    return paintSymbol(path);
}

// The scales: a beam over a bar, lifted in the middle.
QImage paintLibra()
{
    QPainterPath path;
    path.moveTo(5, 24);
    path.lineTo(25, 24);
    path.moveTo(5, 19);
    path.lineTo(10.5, 19);
    path.cubicTo(7, 15, 9, 8, 15, 8);
    path.cubicTo(21, 8, 23, 15, 19.5, 19);
    path.lineTo(25, 19);
    return paintSymbol(path);
}

// The scorpion: an m whose last leg ends in a sting.
QImage paintScorpio()
{
    QPainterPath path;
    mLegs(path, 22);
    path.lineTo(17, 20);
    path.quadTo(17, 24, 21, 23);
    path.lineTo(25.5, 18.5);
    path.moveTo(21.5, 18.5);
    path.lineTo(25.5, 18.5);
    path.lineTo(25.5, 22.5);
    return paintSymbol(path);
}

// The archer's arrow, crossed near its end.
QImage paintSagittarius()
{
    QPainterPath path;
    path.moveTo(6, 24);
    path.lineTo(24, 6);
    path.moveTo(15, 6);
    path.lineTo(24, 6);
    path.lineTo(24, 15);
    path.moveTo(9, 13);
    path.lineTo(17, 21);
    return paintSymbol(path);
}

// The sea-goat: a v whose right stroke ends in a fish's loop.
QImage paintCapricorn()
{
    QPainterPath path;
    path.moveTo(4, 8);
    path.quadTo(7, 5.5, 9, 10);
    path.lineTo(12, 21);
    path.lineTo(16, 8);
    path.lineTo(17, 19);
    path.cubicTo(17, 24, 24, 24.5, 24, 19.5);
    path.cubicTo(24, 15.5, 19, 15.5, 17.5, 20);
    path.cubicTo(16, 24, 13, 26, 10, 26);
    return paintSymbol(path);
}

// The water-bearer: two waves.
QImage paintAquarius()
{
    QPainterPath path;
    for (const float y : {12.0f, 19.0f}) {
        path.moveTo(4, y + 2);
        for (int i = 0; i < 5; ++i)
            path.lineTo(8.5f + 4.5f * static_cast<float>(i), i % 2 == 0 ? y - 2 : y + 2);
    }
    return paintSymbol(path);
}

// The fishes: two arcs back to back, tied by a bar.
QImage paintPisces()
{
    QPainterPath path;
    path.moveTo(7, 5);
    path.cubicTo(13, 10, 13, 20, 7, 25);
    path.moveTo(23, 5);
    path.cubicTo(17, 10, 17, 20, 23, 25);
    path.moveTo(6, 15);
    path.lineTo(24, 15);
    return paintSymbol(path);
}

constexpr QSize Symbol{SymbolSize, SymbolSize};
constexpr QSize StarFlower{9, 8};

const PictureRows rows = {
    {"starprofiles/flower_pink.gif", StarFlower, Format::Gif, pinkFlowerFirst,
     Destination::Resource, pinkFlower},
    {"starprofiles/flower_orange.gif", StarFlower, Format::Gif, orangeFlowerFirst,
     Destination::Resource, orangeFlower},
    {"starprofiles/cursor.pixels", {32, 32}, Format::Png, paintFlowerCursor, Destination::Resource},
    {"starprofiles/placeholder.pixels", Symbol, Format::Gif, paintSymbolPlaceholder,
     Destination::Resource},
    {"images/by.gif", Symbol, Format::Gif, paintAries, Destination::ProgramFolder},
    {"images/jn.gif", Symbol, Format::Gif, paintTaurus, Destination::ProgramFolder},
    {"images/sz.gif", Symbol, Format::Gif, paintGemini, Destination::ProgramFolder},
    {"images/jx.gif", Symbol, Format::Gif, paintCancer, Destination::ProgramFolder},
    {"images/szz.gif", Symbol, Format::Gif, paintLeo, Destination::ProgramFolder},
    {"images/cn.gif", Symbol, Format::Gif, paintVirgo, Destination::ProgramFolder},
    {"images/tc.gif", Symbol, Format::Gif, paintLibra, Destination::ProgramFolder},
    {"images/tx.gif", Symbol, Format::Gif, paintScorpio, Destination::ProgramFolder},
    {"images/ss.gif", Symbol, Format::Gif, paintSagittarius, Destination::ProgramFolder},
    {"images/mj.gif", Symbol, Format::Gif, paintCapricorn, Destination::ProgramFolder},
    {"images/sp.gif", Symbol, Format::Gif, paintAquarius, Destination::ProgramFolder},
    {"images/sy.gif", Symbol, Format::Gif, paintPisces, Destination::ProgramFolder},
};

} // namespace
