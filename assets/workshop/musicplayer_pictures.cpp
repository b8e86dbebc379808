// Pictures of quindle's bar: its light-blue strip, logo and icon, the looks
// of its image buttons and the two halves of its always-on-top switch. Blue
// symbols on light-blue squares; the disabled looks in grey.

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include "assets/workshop/picturetable.h"

namespace {

// OnTop and NotOnTop are the two halves of the always-on-top switch. Here they are painted only in
// the Up look.
enum class Symbol { Open, Play, Pause, Exit, OnTop, NotOnTop };
// Up is the normal button, Down the pressed one, Grey the disabled one, and Start the lighter look
// used before anything is open.
enum class Look { Up, Down, Grey, Start };

// The frame colour of the Up and Down buttons, the bar and the icon. Grey and Start swap in a
// greyer frame.
constexpr QRgb FrameBlue = 0xFF2A5A8C;
constexpr QRgb Ink = 0xFF1F5FA8;

// Top to bottom from one colour to the other.
void gradient(QImage& image, QRect area, QColor top, QColor bottom)
{
    // The clamp to 1 stops a one-row area from dividing by zero. Row 0 gets top and row last gets
    // bottom exactly.
    const int last = std::max(1, area.height() - 1);
    for (int row = 0; row < area.height(); ++row) {
        // The sum is integer and truncates towards zero. For red going from 0xF2 (242) to 0xC4
        // (196) on the 10-row face, last is 9, so row 4 gets 242 + (-46 * 4) / 9 = 242 - 20 = 222.
        const auto channel = [row, last](int from, int to) {
            return from + (to - from) * row / last;
        };
        const QRgb colour =
            qRgb(channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                 channel(top.blue(), bottom.blue()));
        // right() is inclusive, so the loop reaches the area's last column.
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x, area.top() + row, colour);
    }
}

void frame(QImage& image, QRgb colour)
{
    // The painter is closed when this function returns. button() opens its own painter on the
    // image only after this one has closed, because a device takes one active painter at a time.
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(colour));
    // For a 14 x 12 image the shrunk rect runs from 0 to 13 by 0 to 11, so the one-pixel pen lands
    // on the outermost ring of pixels.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
}

// The symbol inside the 12 x 10 face of a button, shifted by offset.
void drawSymbol(QPainter& painter, Symbol symbol, QColor ink, QPoint offset)
{
    // With no pen, polygons fill without an outline. fillRect ignores the pen anyway.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // After the translation the symbol works in face coordinates. The caller's clip keeps it
    // inside the face: the flap's point at x 12 would otherwise reach the frame column, and so
    // would right-edge pixels moved by the Down offset.
    painter.translate(offset);
    switch (symbol) {
    case Symbol::Open: {
        // A folder with its flap open.
        painter.fillRect(QRect(2, 3, 4, 1), ink);
        painter.fillRect(QRect(2, 4, 9, 1), ink);
        painter.fillRect(QRect(2, 5, 1, 4), ink);
        const QPolygon flap({QPoint(4, 6), QPoint(12, 6), QPoint(10, 9), QPoint(2, 9)});
        painter.drawPolygon(flap);
        break;
    }
    case Symbol::Play:
        painter.drawPolygon(QPolygon({QPoint(5, 2), QPoint(10, 6), QPoint(5, 10)}));
        break;
    case Symbol::Pause:
        painter.fillRect(QRect(4, 2, 2, 8), ink);
        painter.fillRect(QRect(8, 2, 2, 8), ink);
        break;
    case Symbol::Exit:
        // The wider pen draws the cross's strokes two pixels thick.
        painter.setPen(QPen(ink, 2));
        painter.drawLine(QPoint(4, 3), QPoint(9, 8));
        painter.drawLine(QPoint(9, 3), QPoint(4, 8));
        break;
    case Symbol::OnTop:
        // A window in front of another: the front one filled.
        painter.setPen(ink);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(2, 2, 6, 5));
        painter.fillRect(QRect(5, 5, 7, 6), ink);
        break;
    case Symbol::NotOnTop:
        // The same two windows, the filled one now behind.
        painter.fillRect(QRect(2, 2, 7, 6), ink);
        painter.setPen(ink);
        // The outlined window's white fill, drawn second, covers the filled window's corner, so it
        // now sits in front.
        painter.setBrush(Qt::white);
        painter.drawRect(QRect(5, 5, 6, 5));
        break;
    }
    // Clearing the translation lets a caller that keeps drawing with this painter work in image
    // coordinates again.
    painter.resetTransform();
}

QImage button(Symbol symbol, Look look)
{
    // The image starts with undefined pixels. The face gradient covers columns 1 to 12 and rows 1
    // to 10, and frame() covers the ring round them, so every pixel ends up set.
    QImage image(14, 12, QImage::Format_RGB32);
    const QRect face(1, 1, 12, 10);
    // These defaults are the Up look. The other cases override them.
    QColor ink = QColor::fromRgb(Ink);
    QRgb border = FrameBlue;
    QPoint offset(0, 0);
    switch (look) {
    case Look::Up:
        gradient(image, face, QColor(0xF2, 0xF8, 0xFF), QColor(0xC4, 0xDE, 0xF7));
        break;
    case Look::Down:
        // Pressed: a deeper face, the symbol white and one pixel down and right.
        gradient(image, face, QColor(0x5C, 0x9A, 0xD6), QColor(0x8C, 0xBD, 0xEB));
        ink = Qt::white;
        offset = QPoint(1, 1);
        break;
    case Look::Grey:
        gradient(image, face, QColor(0xE8, 0xE8, 0xE8), QColor(0xD0, 0xD0, 0xD0));
        ink = QColor(0x98, 0x98, 0x98);
        border = 0xFF8C8C8C;
        break;
    case Look::Start:
        // Lighter still: nothing has been opened yet.
        gradient(image, face, QColor(0xF4, 0xF4, 0xF4), QColor(0xE6, 0xE6, 0xE6));
        ink = QColor(0xC0, 0xC0, 0xC0);
        border = 0xFFB4B4B4;
        break;
    }
    frame(image, border);
    QPainter painter(&image);
    painter.setClipRect(face);
    // The symbol's origin is (1, 1), or (2, 2) when the button is pressed.
    drawSymbol(painter, symbol, ink, face.topLeft() + offset);
    return image;
}

QImage paintMusicOpenUp()
{
    return button(Symbol::Open, Look::Up);
}
QImage paintMusicOpenDown()
{
    return button(Symbol::Open, Look::Down);
}
QImage paintMusicPlayUp()
{
    return button(Symbol::Play, Look::Up);
}
QImage paintMusicPlayDown()
{
    return button(Symbol::Play, Look::Down);
}
QImage paintMusicPlayGrey()
{
    return button(Symbol::Play, Look::Grey);
}
QImage paintMusicPlayStart()
{
    return button(Symbol::Play, Look::Start);
}
QImage paintMusicPauseUp()
{
    return button(Symbol::Pause, Look::Up);
}
QImage paintMusicPauseDown()
{
    return button(Symbol::Pause, Look::Down);
}
QImage paintMusicPauseGrey()
{
    return button(Symbol::Pause, Look::Grey);
}
QImage paintMusicExitUp()
{
    return button(Symbol::Exit, Look::Up);
}
QImage paintMusicExitDown()
{
    return button(Symbol::Exit, Look::Down);
}
QImage paintMusicOnTop()
{
    return button(Symbol::OnTop, Look::Up);
}
QImage paintMusicNotOnTop()
{
    return button(Symbol::NotOnTop, Look::Up);
}

QImage paintMusicBar()
{
    QImage image(538, 21, QImage::Format_RGB32);
    // Deep enough for the white captions to read on it.
    gradient(image, image.rect().adjusted(1, 1, -1, -1), QColor(0x9C, 0xC8, 0xF0),
             QColor(0x4A, 0x88, 0xC8));
    frame(image, FrameBlue);
    return image;
}

QImage paintMusicLogo()
{
    // A blue note on a white disc, on a transparent ground.
    QImage image(11, 11, QImage::Format_ARGB32);
    // The disc does not reach the corners, so the transparent fill keeps them see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(0, 0, 11, 11));
    painter.setBrush(QColor::fromRgb(Ink));
    // With no pen, drawRect fills only the brush: a 3 x 2 note head, a stem in column 5 from row 2
    // to row 6, and a flag at columns 6 and 7 of row 2.
    painter.drawRect(QRect(3, 6, 3, 2));
    painter.fillRect(QRect(5, 2, 1, 5), QColor::fromRgb(Ink));
    painter.fillRect(QRect(6, 2, 2, 1), QColor::fromRgb(Ink));
    return image;
}

QImage paintMusicIcon()
{
    QImage image(48, 48, QImage::Format_RGB32);
    // The gradient fills the whole icon, and frame() then paints over its edge.
    gradient(image, image.rect(), QColor(0x9C, 0xC8, 0xF0), QColor(0x4A, 0x88, 0xC8));
    frame(image, FrameBlue);
    QPainter painter(&image);
    // A white disc with two blue notes joined by a beam.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(6, 6, 36, 36));
    const QColor ink = QColor::fromRgb(Ink);
    painter.setBrush(ink);
    painter.drawEllipse(QRect(13, 29, 8, 6));
    painter.drawEllipse(QRect(26, 26, 8, 6));
    painter.fillRect(QRect(19, 15, 2, 17), ink);
    painter.fillRect(QRect(32, 12, 2, 17), ink);
    // The beam runs from the top of the left stem at (19, 15) to the top of the right stem at (34,
    // 12), four pixels deep.
    painter.drawPolygon(QPolygon({QPoint(19, 15), QPoint(34, 12), QPoint(34, 16), QPoint(19, 19)}));
    return image;
}

// The sizes in these rows must match the images the painters make.
const PictureRows rows = {
    {"quindle/bar.pixels", {538, 21}, Format::Png, paintMusicBar, Destination::Resource},
    {"quindle/logo.pixels", {11, 11}, Format::Gif, paintMusicLogo, Destination::Resource},
    {"quindle/icon.pixels", {48, 48}, Format::Png, paintMusicIcon, Destination::Resource},
    {"quindle/open_up.pixels", {14, 12}, Format::Png, paintMusicOpenUp, Destination::Resource},
    {"quindle/open_down.pixels", {14, 12}, Format::Png, paintMusicOpenDown, Destination::Resource},
    {"quindle/play_up.pixels", {14, 12}, Format::Png, paintMusicPlayUp, Destination::Resource},
    {"quindle/play_down.pixels", {14, 12}, Format::Png, paintMusicPlayDown, Destination::Resource},
    {"quindle/play_grey.pixels", {14, 12}, Format::Png, paintMusicPlayGrey, Destination::Resource},
    {"quindle/play_start.pixels",
     {14, 12},
     Format::Png,
     paintMusicPlayStart,
     Destination::Resource},
    {"quindle/pause_up.pixels", {14, 12}, Format::Png, paintMusicPauseUp, Destination::Resource},
    {"quindle/pause_down.pixels",
     {14, 12},
     Format::Png,
     paintMusicPauseDown,
     Destination::Resource},
    {"quindle/pause_grey.pixels",
     {14, 12},
     Format::Png,
     paintMusicPauseGrey,
     Destination::Resource},
    {"quindle/exit_up.pixels", {14, 12}, Format::Png, paintMusicExitUp, Destination::Resource},
    {"quindle/exit_down.pixels", {14, 12}, Format::Png, paintMusicExitDown, Destination::Resource},
    {"quindle/topmost.pixels", {14, 12}, Format::Png, paintMusicOnTop, Destination::Resource},
    {"quindle/not_topmost.pixels",
     {14, 12},
     Format::Png,
     paintMusicNotOnTop,
     Destination::Resource},
};

} // namespace
