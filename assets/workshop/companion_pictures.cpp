// Pictures of the companion programs' bars: QuindleF's violet strip, its
// marquee box, logo, icon and the ten looks of its image buttons.

#include <cmath>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>

#include "assets/workshop/picturetable.h"

namespace {

enum class BarGlyph { Open, Play, Pause, Exit };
enum class BarButtonLook { Up, Down, Grey };

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Rows from top to bottom through the given colours, evenly spaced.
void fillRows(QImage& image, QRect area, const QVector<QRgb>& stops)
{
    const int last = std::max(1, area.height() - 1);
    for (int row = 0; row < area.height(); ++row) {
        const double at = double(row) / last * double(stops.size() - 1);
        const int from = std::min(int(at), int(stops.size()) - 2);
        const QRgb colour = mix(stops[from], stops[from + 1], at - from);
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x, area.top() + row, colour);
    }
}

void outline(QImage& image, QRgb colour)
{
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, colour);
        image.setPixel(x, image.height() - 1, colour);
    }
    for (int y = 0; y < image.height(); ++y) {
        image.setPixel(0, y, colour);
        image.setPixel(image.width() - 1, y, colour);
    }
}

constexpr QRgb DeepViolet = 0xFF1A0930;
constexpr QRgb BarTop = 0xFF5E3A94;
constexpr QRgb BarMiddle = 0xFF3C1F66;
constexpr QRgb BarBottom = 0xFF2A124C;

// The button glyphs, drawn into the 12 x 10 face inside the frame as runs of
// pixels: {row, first column, last column}, in face coordinates.
struct Run {
    int row, from, to;
};

const QVector<Run>& glyphRuns(BarGlyph glyph)
{
    // A triangle over a bar: the open (eject) symbol.
    static const QVector<Run> open = {{1, 5, 6}, {2, 4, 7}, {3, 3, 8},
                                      {4, 2, 9}, {6, 2, 9}, {7, 2, 9}};
    // A triangle pointing right.
    static const QVector<Run> play = {{1, 4, 4}, {2, 4, 5}, {3, 4, 6}, {4, 4, 7},
                                      {5, 4, 7}, {6, 4, 6}, {7, 4, 5}, {8, 4, 4}};
    // Two upright bars.
    static const QVector<Run> pause = {
        {1, 3, 4}, {1, 7, 8}, {2, 3, 4}, {2, 7, 8}, {3, 3, 4}, {3, 7, 8}, {4, 3, 4}, {4, 7, 8},
        {5, 3, 4}, {5, 7, 8}, {6, 3, 4}, {6, 7, 8}, {7, 3, 4}, {7, 7, 8}, {8, 3, 4}, {8, 7, 8}};
    // A cross of two strokes, two pixels wide.
    static const QVector<Run> exit = [] {
        QVector<Run> runs;
        for (int i = 0; i < 8; ++i) {
            runs.append({1 + i, 2 + i, 3 + i});
            runs.append({1 + i, 8 - i, 9 - i});
        }
        return runs;
    }();
    switch (glyph) {
    case BarGlyph::Open:
        return open;
    case BarGlyph::Play:
        return play;
    case BarGlyph::Pause:
        return pause;
    case BarGlyph::Exit:
        break;
    }
    return exit;
}

QImage paintBarButton(BarGlyph glyph, BarButtonLook look)
{
    QImage image(14, 12, QImage::Format_RGB32);
    const QRect face(1, 1, 12, 10);
    QRgb ink = DeepViolet;
    QPoint shift(0, 0);
    switch (look) {
    case BarButtonLook::Up:
        fillRows(image, face, {0xFFF1E6FB, 0xFFD2B6EE});
        break;
    case BarButtonLook::Down:
        // Pressed: a darker face, the glyph white and one pixel down and right.
        fillRows(image, face, {0xFF8C5EC2, 0xFFB08ADA});
        ink = 0xFFFFFFFF;
        shift = QPoint(1, 1);
        break;
    case BarButtonLook::Grey:
        fillRows(image, face, {0xFFE4E0E8, 0xFFCFC9D6});
        ink = 0xFF9B95A3;
        break;
    }
    outline(image, 0xFF5B2C83);
    for (const Run& run : glyphRuns(glyph)) {
        for (int column = run.from; column <= run.to; ++column) {
            const QPoint at = face.topLeft() + QPoint(column, run.row) + shift;
            if (face.contains(at))
                image.setPixel(at, ink);
        }
    }
    return image;
}

// The image buttons: a violet frame round a face with one glyph, normal (up),
// pressed (down) or grey (disabled).
QImage paintBarOpenUp()
{
    return paintBarButton(BarGlyph::Open, BarButtonLook::Up);
}
QImage paintBarOpenDown()
{
    return paintBarButton(BarGlyph::Open, BarButtonLook::Down);
}
QImage paintBarPlayUp()
{
    return paintBarButton(BarGlyph::Play, BarButtonLook::Up);
}
QImage paintBarPlayDown()
{
    return paintBarButton(BarGlyph::Play, BarButtonLook::Down);
}
QImage paintBarPlayGrey()
{
    return paintBarButton(BarGlyph::Play, BarButtonLook::Grey);
}
QImage paintBarPauseUp()
{
    return paintBarButton(BarGlyph::Pause, BarButtonLook::Up);
}
QImage paintBarPauseDown()
{
    return paintBarButton(BarGlyph::Pause, BarButtonLook::Down);
}
QImage paintBarPauseGrey()
{
    return paintBarButton(BarGlyph::Pause, BarButtonLook::Grey);
}
QImage paintBarExitUp()
{
    return paintBarButton(BarGlyph::Exit, BarButtonLook::Up);
}
QImage paintBarExitDown()
{
    return paintBarButton(BarGlyph::Exit, BarButtonLook::Down);
}

QImage paintFlashBar()
{
    QImage image(538, 21, QImage::Format_RGB32);
    fillRows(image, image.rect().adjusted(1, 1, -1, -1), {BarTop, BarMiddle, BarBottom});
    // A lighter line under the top edge gives the strip some depth.
    for (int x = 1; x < image.width() - 1; ++x)
        image.setPixel(x, 1, 0xFF8462B8);
    outline(image, DeepViolet);
    return image;
}

QImage paintFlashMarquee()
{
    QImage image(279, 15, QImage::Format_RGB32);
    // Dark, so the caption reads in white and in purple alike; left to right,
    // so the part the box cuts off is only more of the same.
    for (int x = 0; x < image.width(); ++x) {
        const QRgb colour = mix(0xFF1E0B38, 0xFF341860, double(x) / (image.width() - 1));
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, colour);
    }
    return image;
}

QImage paintFlashLogo()
{
    // A white diamond with a violet heart, on a transparent ground.
    QImage image(9, 9, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 9; ++y) {
        const int half = 4 - std::abs(y - 4);
        for (int x = 4 - half; x <= 4 + half; ++x)
            image.setPixel(x, y, 0xFFFFFFFF);
    }
    for (const QPoint at : {QPoint(4, 3), QPoint(3, 4), QPoint(4, 4), QPoint(5, 4), QPoint(4, 5)})
        image.setPixel(at, 0xFFB040C8);
    return image;
}

QImage paintFlashIcon()
{
    QImage image(48, 48, QImage::Format_RGB32);
    fillRows(image, image.rect(), {BarTop, BarMiddle, BarBottom});
    outline(image, DeepViolet);
    QPainter painter(&image);
    // A white disc with a violet play triangle: a movie ready to start.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawEllipse(QRect(7, 7, 34, 34));
    painter.setBrush(QColor(0x6B, 0x3A, 0xA3));
    const QPoint triangle[] = {QPoint(19, 14), QPoint(34, 24), QPoint(19, 34)};
    painter.drawPolygon(triangle, 3);
    return image;
}

const PictureRows rows = {
    {"companions/open_up.pixels", {14, 12}, Format::Png, paintBarOpenUp, Destination::Resource},
    {"companions/open_down.pixels", {14, 12}, Format::Png, paintBarOpenDown, Destination::Resource},
    {"companions/play_up.pixels", {14, 12}, Format::Png, paintBarPlayUp, Destination::Resource},
    {"companions/play_down.pixels", {14, 12}, Format::Png, paintBarPlayDown, Destination::Resource},
    {"companions/play_grey.pixels", {14, 12}, Format::Png, paintBarPlayGrey, Destination::Resource},
    {"companions/pause_up.pixels", {14, 12}, Format::Png, paintBarPauseUp, Destination::Resource},
    {"companions/pause_down.pixels",
     {14, 12},
     Format::Png,
     paintBarPauseDown,
     Destination::Resource},
    {"companions/pause_grey.pixels",
     {14, 12},
     Format::Png,
     paintBarPauseGrey,
     Destination::Resource},
    {"companions/exit_up.pixels", {14, 12}, Format::Png, paintBarExitUp, Destination::Resource},
    {"companions/exit_down.pixels", {14, 12}, Format::Png, paintBarExitDown, Destination::Resource},
    {"quindlef/bar.pixels", {538, 21}, Format::Png, paintFlashBar, Destination::Resource},
    {"quindlef/marquee.pixels", {279, 15}, Format::Png, paintFlashMarquee, Destination::Resource},
    {"quindlef/logo.pixels", {9, 9}, Format::Gif, paintFlashLogo, Destination::Resource},
    {"quindlef/icon.pixels", {48, 48}, Format::Png, paintFlashIcon, Destination::Resource},
};

} // namespace
