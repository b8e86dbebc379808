// The pictures of the skinned group box, command button and option button.
// Colours are given as the controls' own 0xBBGGRR values.

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QImage>
#include <QString>

#include "assets/workshop/picturetable.h"

namespace {

QColor bgr(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor mix(const QColor& from, const QColor& to, double amount)
{
    const auto channel = [&](int a, int b) {
        return int(std::lround(a + (b - a) * std::clamp(amount, 0.0, 1.0)));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// One button face of the strip, 18 x 21, at `left`.
struct Face {
    QColor outline;
    QColor top;    // face colour just below the top outline
    QColor bottom; // face colour just above the bottom outline
    bool rim = false;
    QColor rimTop;
    QColor rimBottom;
};

constexpr int kCellWidth = 18;
constexpr int kCellHeight = 21;

void paintFace(QImage& image, int left, const Face& face)
{
    const QColor paper(0xFF, 0xFF, 0xFF);
    const int w = kCellWidth;
    const int h = kCellHeight;
    // Row shade inside the outline, rows 1 .. h - 2; the shading gathers
    // towards the bottom as on the desktop's own buttons.
    const auto shade = [&](const QColor& a, const QColor& b, int y) {
        const double t = double(y - 1) / double(h - 3);
        return mix(a, b, t * t);
    };
    const auto rimShade = [&](int y) {
        return mix(face.rimTop, face.rimBottom, double(y - 1) / double(h - 3));
    };
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            image.setPixelColor(left + x, y, shade(face.top, face.bottom, y));
    if (face.rim) {
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                const bool inRim = x <= 2 || x >= w - 3 || y <= 2 || y >= h - 3;
                if (inRim)
                    image.setPixelColor(left + x, y, rimShade(y));
            }
    }
    for (int x = 0; x < w; ++x) {
        image.setPixelColor(left + x, 0, face.outline);
        image.setPixelColor(left + x, h - 1, face.outline);
    }
    for (int y = 0; y < h; ++y) {
        image.setPixelColor(left, y, face.outline);
        image.setPixelColor(left + w - 1, y, face.outline);
    }
    // Softened corners: the corner pixel almost gone into the paper, its two
    // neighbours half, and the inner one half into the face.
    const struct {
        int x, y, dx, dy;
    } corners[] = {{0, 0, 1, 1}, {w - 1, 0, -1, 1}, {w - 1, h - 1, -1, -1}, {0, h - 1, 1, -1}};
    for (const auto& c : corners) {
        image.setPixelColor(left + c.x, c.y, mix(paper, face.outline, 0.2));
        image.setPixelColor(left + c.x + c.dx, c.y, mix(paper, face.outline, 0.6));
        image.setPixelColor(left + c.x, c.y + c.dy, mix(paper, face.outline, 0.6));
        const QColor inner = image.pixelColor(left + c.x + c.dx, c.y + c.dy);
        image.setPixelColor(left + c.x + c.dx, c.y + c.dy, mix(inner, face.outline, 0.5));
    }
}

// The bullets' rings, drawn pixel by pixel as the desktop's own option
// buttons are: X is the ring, the pixels between a row's first and last X are
// the inside.
// clang-format off
constexpr const char* kRing12[] = {
    "....XXXX....",
    "..XX....XX..",
    ".X........X.",
    ".X........X.",
    "X..........X",
    "X..........X",
    "X..........X",
    "X..........X",
    ".X........X.",
    ".X........X.",
    "..XX....XX..",
    "....XXXX....",
};
constexpr const char* kRing13[] = {
    "....XXXXX....",
    "..XX.....XX..",
    ".X.........X.",
    ".X.........X.",
    "X...........X",
    "X...........X",
    "X...........X",
    "X...........X",
    "X...........X",
    ".X.........X.",
    ".X.........X.",
    "..XX.....XX..",
    "....XXXXX....",
};
// clang-format on

// A round bullet on a transparent ground: a one-pixel ring and a filled
// inside, shaded from `insideTop` at the top-left to `insideBottom` at the
// bottom-right.
template <std::size_t N>
QImage paintBullet(const char* const (&rows)[N], const QColor& ring, const QColor& insideTop,
                   const QColor& insideBottom)
{
    const int size = int(N);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        const QString row = QString::fromLatin1(rows[y]);
        const auto first = row.indexOf(QLatin1Char('X'));
        const auto last = row.lastIndexOf(QLatin1Char('X'));
        for (int x = 0; x < size; ++x) {
            if (row[x] == QLatin1Char('X'))
                image.setPixelColor(x, y, ring);
            else if (x > first && x < last)
                image.setPixelColor(x, y,
                                    mix(insideTop, insideBottom, double(x + y) / (2.0 * size - 2)));
        }
    }
    return image;
}

// A square dot of `size` pixels with its corner pixels cut, at the centre.
void paintDot(QImage& image, int size, const QColor& colour)
{
    const int first = (image.width() - size) / 2;
    const int last = first + size - 1;
    for (int y = first; y <= last; ++y)
        for (int x = first; x <= last; ++x) {
            const bool corner = (x == first || x == last) && (y == first || y == last);
            if (!corner)
                image.setPixelColor(x, y, colour);
        }
}

QImage unchosenIdle()
{
    return paintBullet(kRing12, bgr(0x808080), bgr(0xFFFFFF), bgr(0xD8D8D8));
}

QImage chosenIdle()
{
    QImage image = unchosenIdle();
    paintDot(image, 4, bgr(0x464646));
    return image;
}

QImage unchosenDisabled()
{
    return paintBullet(kRing13, bgr(0xBBC8CA), bgr(0xFFFFFF), bgr(0xFFFFFF));
}

// The group box's frame: a thin line with bent corners on a transparent ground.
QImage paintGroupBoxFrame()
{
    constexpr int width = 22;
    constexpr int height = 20;
    const QColor line = bgr(0xBFD0D0);
    const QColor innerRight = bgr(0xC5D3D3);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 3; x < width - 3; ++x) {
        image.setPixelColor(x, 0, line);
        image.setPixelColor(x, height - 1, line);
    }
    for (int y = 3; y < height - 3; ++y) {
        image.setPixelColor(0, y, line);
        image.setPixelColor(width - 1, y, line);
    }
    // Each corner bends along its 3 x 3 square's diagonal, meeting the lines
    // above and beside it.
    for (int i = 0; i < 3; ++i) {
        image.setPixelColor(2 - i, i, line);                      // top left
        image.setPixelColor(width - 3 + i, i, line);              // top right
        image.setPixelColor(width - 1 - i, height - 3 + i, line); // bottom right
        image.setPixelColor(i, height - 3 + i, line);             // bottom left
    }
    // The right-hand corners are filled out inside their bend.
    image.setPixelColor(width - 3, 1, innerRight);
    image.setPixelColor(width - 3, height - 2, innerRight);
    return image;
}

// The command button's five faces side by side: normal, pressed, disabled,
// hover, default.
QImage paintCommandButtonStrip()
{
    constexpr int cells = 5;
    const QColor outline = bgr(0x743C00);
    const QColor white = bgr(0xFFFFFF);
    const Face faces[cells] = {
        {outline, white, bgr(0xC5D0D6), false, {}, {}},
        {outline, bgr(0xCFD8DC), bgr(0xEEF1F2), false, {}, {}},
        {bgr(0xBAC7C9), bgr(0xEAF4F5), bgr(0xEAF4F5), false, {}, {}},
        {outline, white, bgr(0xC5D0D6), true, bgr(0x89D8FD), bgr(0x0097E5)},
        {outline, white, bgr(0xC5D0D6), true, bgr(0xF6D4BC), bgr(0xEE8269)},
    };
    QImage image(kCellWidth * cells, kCellHeight, QImage::Format_RGB32);
    image.fill(white);
    for (int i = 0; i < cells; ++i)
        paintFace(image, i * kCellWidth, faces[i]);
    // The strip is a palette picture; its few colours fit the palette exactly.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// The option button's bullets on a transparent ground.
QImage paintOptionUnchosen()
{
    return unchosenIdle();
}

QImage paintOptionUnchosenPressed()
{
    return paintBullet(kRing12, bgr(0xBCBCBC), bgr(0xE6E6E6), bgr(0xE6E6E6));
}

QImage paintOptionUnchosenDisabled()
{
    return unchosenDisabled();
}

QImage paintOptionChosen()
{
    return chosenIdle();
}

QImage paintOptionChosenDisabled()
{
    QImage image = unchosenDisabled();
    paintDot(image, 5, bgr(0xB5BFC0));
    return image;
}

const PictureRows rows = {
    {"xpgroupbox_frame.pixels", {22, 20}, Format::Png, paintGroupBoxFrame, Destination::Resource},
    {"xpcmdbutton_strip.pixels",
     {90, 21},
     Format::Png,
     paintCommandButtonStrip,
     Destination::Resource},
    {"xpradiobutton_0.pixels", {12, 12}, Format::Png, paintOptionUnchosen, Destination::Resource},
    {"xpradiobutton_1.pixels", {12, 12}, Format::Png, paintOptionUnchosen, Destination::Resource},
    {"xpradiobutton_2.pixels",
     {12, 12},
     Format::Png,
     paintOptionUnchosenPressed,
     Destination::Resource},
    {"xpradiobutton_3.pixels",
     {13, 13},
     Format::Png,
     paintOptionUnchosenDisabled,
     Destination::Resource},
    {"xpradiobutton_4.pixels", {12, 12}, Format::Png, paintOptionChosen, Destination::Resource},
    {"xpradiobutton_5.pixels", {12, 12}, Format::Png, paintOptionChosen, Destination::Resource},
    {"xpradiobutton_6.pixels", {12, 12}, Format::Png, paintOptionChosen, Destination::Resource},
    {"xpradiobutton_7.pixels",
     {13, 13},
     Format::Png,
     paintOptionChosenDisabled,
     Destination::Resource},
};

} // namespace
