// Pictures of the colour-and-character window: one for each of its eight
// colours and the one it rests on, all of the size its picture box was laid
// out for (5055 x 3855 twips).

#include <array>
#include <cmath>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/workshop/picturetable.h"

namespace {

constexpr int Width = 337;
constexpr int Height = 257;

// A colour's picture is painted from three shades of it: the pale ground, the
// colour itself and its deep shade; `line` draws the outlines that keep a pale
// shape apart from a pale ground (the white picture needs them).
struct Palette {
    QColor pale;
    QColor colour;
    QColor deep;
    QColor line;
};

// 黑色 白色 紫色 蓝色 粉色 绿色 黄色 红色, in the order of the window's buttons.
const std::array<Palette, 8> Palettes = {{
    {QColor(0x5A, 0x5A, 0x64), QColor(0x10, 0x10, 0x14), QColor(0x00, 0x00, 0x00),
     QColor(0xC8, 0xC8, 0xD2)},
    {QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF5, 0xF8), QColor(0xDC, 0xE0, 0xE8),
     QColor(0xB4, 0xBA, 0xC6)},
    {QColor(0xE6, 0xDA, 0xF6), QColor(0x8E, 0x5C, 0xCC), QColor(0x4E, 0x28, 0x86),
     QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xD6, 0xE6, 0xFC), QColor(0x2F, 0x6C, 0xD8), QColor(0x12, 0x3A, 0x8C),
     QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xFD, 0xE2, 0xF0), QColor(0xF0, 0x7C, 0xC4), QColor(0xB8, 0x3C, 0x8A),
     QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xDC, 0xF2, 0xD6), QColor(0x3C, 0xA8, 0x4E), QColor(0x1A, 0x64, 0x2C),
     QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xFF, 0xF6, 0xCE), QColor(0xF4, 0xC6, 0x32), QColor(0xBC, 0x88, 0x0C),
     QColor(0xFF, 0xFF, 0xFF)},
    {QColor(0xFB, 0xD8, 0xD6), QColor(0xD8, 0x2C, 0x2C), QColor(0x8C, 0x14, 0x18),
     QColor(0xFF, 0xFF, 0xFF)},
}};

QColor between(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A still life in one colour: a glowing disc over a pale ground, rolling
// hills in the colour's shades below it and three rings of its tints.
QImage paintColour(const Palette& p)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, Height);
    ground.setColorAt(0, p.pale);
    ground.setColorAt(1, between(p.pale, p.colour, 0.35));
    painter.fillRect(image.rect(), ground);

    QRadialGradient glow(QPointF(236, 78), 58);
    glow.setColorAt(0, between(p.pale, p.colour, 0.5));
    glow.setColorAt(1, p.colour);
    painter.setPen(QPen(p.line, 1.5));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(236, 78), 52, 52);

    // Three rings, overlapping, each a step deeper.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(between(p.pale, p.deep, 0.4 + 0.3 * i), 6));
        painter.drawEllipse(QPointF(62 + 34 * i, 70 + 8 * i), 30, 30);
    }

    // Two hills, the farther in the colour, the nearer in its deep shade.
    for (int hill = 0; hill < 2; ++hill) {
        QPainterPath path;
        const double base = hill == 0 ? 176 : 206;
        path.moveTo(0, Height);
        path.lineTo(0, base);
        for (int x = 0; x <= Width; x += 4) {
            const double phase = hill == 0 ? 0.0 : 1.7;
            path.lineTo(x, base - 18 * std::sin(x / 52.0 + phase));
        }
        path.lineTo(Width, Height);
        path.closeSubpath();
        painter.setPen(QPen(p.line, 1.5));
        painter.setBrush(hill == 0 ? p.colour : p.deep);
        painter.drawPath(path);
    }
    return image;
}

template <int N> QImage paintColourN()
{
    return paintColour(Palettes[N]);
}

// The rest picture: a flower of eight petals, one in each colour, on a pale
// ground; the white petal is outlined so that it stands out.
QImage paintRest()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, Height);
    ground.setColorAt(0, QColor(0xFB, 0xF9, 0xF4));
    ground.setColorAt(1, QColor(0xEC, 0xE8, 0xF2));
    painter.fillRect(image.rect(), ground);

    // The stem and two leaves.
    const QPointF centre(168, 110);
    painter.setPen(QPen(QColor(0x5C, 0x9A, 0x58), 4));
    painter.drawLine(centre + QPointF(0, 60), QPointF(162, Height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7E, 0xBE, 0x72));
    painter.drawEllipse(QPointF(140, 222), 24, 9);
    painter.drawEllipse(QPointF(190, 236), 24, 9);

    painter.setPen(QPen(QColor(0x9A, 0x96, 0xA6), 1.5));
    for (std::size_t i = 0; i < Palettes.size(); ++i) {
        const double angle = -M_PI / 2 + double(i) * M_PI / 4;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * 52;
        painter.setBrush(i == 1 ? QColor(0xFF, 0xFF, 0xFF) : Palettes[i].colour);
        painter.save();
        painter.translate(at);
        painter.rotate(angle * 180 / M_PI);
        painter.drawEllipse(QPointF(0, 0), 32, 20);
        painter.restore();
    }
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.drawEllipse(centre, 20, 20);
    return image;
}

const PictureRows rows = {
    {"data/v1.rar", {Width, Height}, Format::Jpeg, paintColourN<0>, Destination::ProgramFolder},
    {"data/v2.rar", {Width, Height}, Format::Jpeg, paintColourN<1>, Destination::ProgramFolder},
    {"data/v3.rar", {Width, Height}, Format::Jpeg, paintColourN<2>, Destination::ProgramFolder},
    {"data/v4.rar", {Width, Height}, Format::Jpeg, paintColourN<3>, Destination::ProgramFolder},
    {"data/v5.rar", {Width, Height}, Format::Jpeg, paintColourN<4>, Destination::ProgramFolder},
    {"data/v6.rar", {Width, Height}, Format::Jpeg, paintColourN<5>, Destination::ProgramFolder},
    {"data/v7.rar", {Width, Height}, Format::Jpeg, paintColourN<6>, Destination::ProgramFolder},
    {"data/v8.rar", {Width, Height}, Format::Jpeg, paintColourN<7>, Destination::ProgramFolder},
    {"images/bafl.jpg", {Width, Height}, Format::Jpeg, paintRest, Destination::ProgramFolder},
};

} // namespace
