#include <algorithm>

#include <QColor>
#include <QImage>

#include "assets/workshop/picturetable.h"

namespace {

constexpr int kWidth = 18;
constexpr int kHeight = 21;

enum class Corners {
    Pixel,   // one pixel cut from each corner
    Rounded, // an L of three pixels cut from each corner
};

struct Face {
    Corners corners;
    QColor border;
    QColor top;    // the face's first row
    QColor bottom; // and its last
    QColor cut;    // what the cut corner pixels are: transparent, or a colour
};

int mix(int from, int to, int step, int steps)
{
    return from + (to - from) * step / steps;
}

// dx and dy: how far a pixel lies from the nearest edge, across and down.
bool isCut(Corners corners, int x, int y)
{
    const int dx = std::min(x, kWidth - 1 - x);
    const int dy = std::min(y, kHeight - 1 - y);
    return corners == Corners::Pixel ? dx == 0 && dy == 0 : dx + dy <= 1;
}

bool isBorder(Corners corners, int x, int y)
{
    const int dx = std::min(x, kWidth - 1 - x);
    const int dy = std::min(y, kHeight - 1 - y);
    if (corners == Corners::Rounded && dx == 1 && dy == 1)
        return true;
    return dx == 0 || dy == 0;
}

// A 1-pixel border round a face shaded from top to bottom, the same in every
// column so that stretching the middle keeps it smooth.
QImage paintFace(const Face& face)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    const int steps = kHeight - 3;
    for (int y = 0; y < kHeight; ++y) {
        const int step = std::clamp(y - 1, 0, steps);
        const QColor shade(mix(face.top.red(), face.bottom.red(), step, steps),
                           mix(face.top.green(), face.bottom.green(), step, steps),
                           mix(face.top.blue(), face.bottom.blue(), step, steps));
        for (int x = 0; x < kWidth; ++x) {
            if (isCut(face.corners, x, y))
                image.setPixelColor(x, y, face.cut);
            else if (isBorder(face.corners, x, y))
                image.setPixelColor(x, y, face.border);
            else
                image.setPixelColor(x, y, shade);
        }
    }
    return image;
}

// The push button's state pictures: a grey border round a near-white face.
// The disabled one has one transparent pixel at each corner, normal and hover
// an L of three; the pressed one is opaque, its corners the grey of the
// button's ground.
QImage paintPushButtonDisabled()
{
    return paintFace({Corners::Pixel, QColor(0xC3, 0xC3, 0xC3), QColor(0xFB, 0xF9, 0xF3),
                      QColor(0xF4, 0xF1, 0xE9), Qt::transparent});
}

QImage paintPushButtonNormal()
{
    return paintFace({Corners::Rounded, QColor(0x8E, 0x8E, 0x8E), QColor(0xFF, 0xFF, 0xFF),
                      QColor(0xE9, 0xE9, 0xE9), Qt::transparent});
}

QImage paintPushButtonHover()
{
    return paintFace({Corners::Rounded, QColor(0x6B, 0x8C, 0xB6), QColor(0xF6, 0xFA, 0xFF),
                      QColor(0xDA, 0xE8, 0xF7), Qt::transparent});
}

QImage paintPushButtonPressed()
{
    return paintFace({Corners::Rounded, QColor(0x7A, 0x7A, 0x7A), QColor(0xDE, 0xDE, 0xDE),
                      QColor(0xEF, 0xEF, 0xEF), QColor(0xD7, 0xD7, 0xD7)});
}

const PictureRows rows = {
    {"robutton_0.pixels", {18, 21}, Format::Png, paintPushButtonDisabled, Destination::Resource},
    {"robutton_1.pixels", {18, 21}, Format::Png, paintPushButtonNormal, Destination::Resource},
    {"robutton_2.pixels", {18, 21}, Format::Png, paintPushButtonHover, Destination::Resource},
    {"robutton_3.pixels", {18, 21}, Format::Png, paintPushButtonPressed, Destination::Resource},
};

} // namespace
