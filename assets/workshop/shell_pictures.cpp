// Pictures of the main window and the frame every window shares.

#include <cmath>

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// The face of the minimise and close tiles: outline, bevel and face.
QImage paintTile(bool pressed)
{
    QImage image(17, 16, QImage::Format_RGB32);
    image.fill(pressed ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE4, 0xE4, 0xE4));
    QPainter painter(&image);
    if (!pressed) {
        painter.setPen(QColor(0xCC, 0xCC, 0xCC));
        painter.drawRect(1, 1, 14, 13);
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(0, 0, 16, 15);
    return image;
}

const QColor Glyph(0x70, 0x70, 0x70);

// The main window's background: the exact size of its client area, white paper
// with a calm ruling and an outline.
QImage paintMainBackground()
{
    // The menu bar covers rows 8..30; the ruling starts below it so no line
    // runs through its captions, and keeps the same pitch down to the bottom.
    return paintRuledPaper(
        {QSize(534, 360), QColor(0xFF, 0xFF, 0xFF), QColor(0xE6, 0xE6, 0xE6), 40, 20});
}

QImage paintBuiltInPicture()
{
    QImage image(400, 244, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 244);
    sky.setColorAt(0, QColor(0xFD, 0xF1, 0xF6));
    sky.setColorAt(1, QColor(0xE3, 0xEE, 0xFB));
    painter.fillRect(image.rect(), sky);

    // Five overlapping circles: the five sides of a person this program looks at.
    const QColor tones[] = {QColor(0xF4, 0x9A, 0xB5), QColor(0x8F, 0xB8, 0xE8),
                            QColor(0xF6, 0xC8, 0x6E), QColor(0x9C, 0xD3, 0xA3),
                            QColor(0xC3, 0xA6, 0xE0)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        QColor tone = tones[i];
        tone.setAlpha(150);
        painter.setBrush(tone);
        painter.drawEllipse(QPointF(118 + 38 * std::cos(angle), 122 + 38 * std::sin(angle)), 48,
                            48);
    }
    paintBlossom(painter, QPointF(340, 196), 22, QColor(0xF4, 0x9A, 0xB5), 0.3);
    paintBlossom(painter, QPointF(372, 160), 13, QColor(0xC3, 0xA6, 0xE0), 1.1);

    painter.setPen(QColor(0x6A, 0x3D, 0x8F));
    painter.setFont(songFont(26, true));
    painter.drawText(QRect(200, 52, 190, 36), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("认识你自己"));
    painter.setPen(QColor(0x55, 0x55, 0x66));
    painter.setFont(songFont(14));
    painter.drawText(QRect(202, 96, 190, 80), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("性格 · 星座 · 血型\n气质 · 色彩心理"));
    painter.setPen(QColor(0xB0, 0x8F, 0xC8));
    painter.drawLine(202, 90, 370, 90);
    return image;
}

QImage paintAlternativePicture()
{
    QImage image(491, 265, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient dusk(0, 0, 0, 265);
    dusk.setColorAt(0, QColor(0xFF, 0xE3, 0xC7));
    dusk.setColorAt(0.6, QColor(0xFB, 0xC4, 0xC9));
    dusk.setColorAt(1, QColor(0xD9, 0xC6, 0xEC));
    painter.fillRect(image.rect(), dusk);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xF4, 0xD6));
    painter.drawEllipse(QPointF(380, 70), 34, 34);
    // Two hearts leaning on each other.
    painter.setBrush(QColor(0xE8, 0x5D, 0x7A));
    painter.drawPath(heartPath(QRectF(150, 80, 110, 100)));
    painter.setBrush(QColor(0xF2, 0x8F, 0x6B));
    painter.drawPath(heartPath(QRectF(228, 98, 92, 84)));
    painter.setBrush(QColor(0xA7, 0x8B, 0xC9));
    painter.drawRect(0, 222, 491, 43);
    paintBlossom(painter, QPointF(70, 214), 20, QColor(0xF4, 0xF0, 0xFA), 0.2);
    paintBlossom(painter, QPointF(430, 220), 16, QColor(0xFF, 0xD8, 0xE4), 0.9);
    painter.setPen(QColor(0x7A, 0x2E, 0x4A));
    painter.setFont(songFont(24, true));
    painter.drawText(QRect(0, 20, 491, 40), Qt::AlignCenter, QStringLiteral("相知 相惜"));
    return image;
}

QImage paintHeart()
{
    QImage image(49, 41, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient shade(QPointF(18, 14), 30);
    shade.setColorAt(0, QColor(0xFF, 0x8A, 0xA0));
    shade.setColorAt(1, QColor(0xD2, 0x2F, 0x52));
    painter.setBrush(shade);
    painter.drawPath(heartPath(QRectF(4, 4, 41, 34)));
    return image;
}

QImage paintFlower()
{
    QImage image(369, 249, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient meadow(0, 0, 0, 249);
    meadow.setColorAt(0, QColor(0xF3, 0xF8, 0xFD));
    meadow.setColorAt(1, QColor(0xE4, 0xF2, 0xE1));
    painter.fillRect(image.rect(), meadow);
    painter.setPen(QPen(QColor(0x6E, 0xA8, 0x68), 3));
    painter.drawLine(184, 130, 176, 249);
    painter.drawLine(96, 170, 104, 249);
    painter.drawLine(286, 160, 280, 249);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8C, 0xC4, 0x7F));
    painter.drawEllipse(QPointF(162, 200), 22, 9);
    painter.drawEllipse(QPointF(198, 214), 22, 9);
    paintBlossom(painter, QPointF(184, 112), 52, QColor(0xF2, 0x8C, 0xAE), 0.25);
    paintBlossom(painter, QPointF(96, 158), 30, QColor(0xB9, 0x9C, 0xE2), 1.0);
    paintBlossom(painter, QPointF(286, 146), 34, QColor(0xF7, 0xB9, 0x6A), 0.6);
    // Most windows lay their captions and texts over it: a white veil keeps
    // it a quiet ground that any text colour reads on.
    painter.fillRect(image.rect(), QColor(0xFF, 0xFF, 0xFF, 150));
    return image;
}

QImage paintProgressFill()
{
    // Rows shade from light blue at the top and bottom to blue in the middle two.
    QImage image(8, 12, QImage::Format_RGB32);
    const QRgb edge = qRgb(0xE1, 0xF0, 0xFF);
    const QRgb middle = qRgb(0x60, 0xAF, 0xFF);
    for (int y = 0; y < 12; ++y) {
        const int fromEdge = std::min(y, 11 - y); // 0 at the edges, 5 in the middle rows
        const QRgb row = mix(edge, middle, fromEdge / 5.0);
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, row);
    }
    return image;
}

QImage paintMinimise(bool pressed)
{
    QImage image = paintTile(pressed);
    QPainter painter(&image);
    painter.fillRect(5, 10, 7, 2, Glyph);
    return image;
}

QImage paintMinimiseNormal()
{
    return paintMinimise(false);
}

QImage paintMinimisePressed()
{
    return paintMinimise(true);
}

QImage paintClose(bool pressed)
{
    QImage image = paintTile(pressed);
    QPainter painter(&image);
    painter.setPen(Glyph);
    for (int i = 0; i < 7; ++i) {
        painter.drawPoint(5 + i, 4 + i);
        painter.drawPoint(6 + i, 4 + i);
        painter.drawPoint(11 - i, 4 + i);
        painter.drawPoint(12 - i, 4 + i);
    }
    return image;
}

QImage paintCloseNormal()
{
    return paintClose(false);
}

QImage paintClosePressed()
{
    return paintClose(true);
}

QImage paintTitle()
{
    QImage image(92, 21, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0x5D, 0x7A));
    painter.drawPath(heartPath(QRectF(2, 4, 14, 13)));
    painter.setFont(pictureFont("DejaVu Sans", 13, true));
    painter.setPen(QColor(0x5B, 0x3A, 0x8C));
    painter.drawText(QRect(19, 0, 73, 21), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kerrowin"));
    return image;
}

const PictureRows rows = {
    {"main_background.pixels",
     {534, 360},
     Format::Jpeg,
     paintMainBackground,
     Destination::Resource},
    {"idef.pixels", {400, 244}, Format::Jpeg, paintBuiltInPicture, Destination::Resource},
    {"data/sa.rar", {491, 265}, Format::Jpeg, paintAlternativePicture, Destination::ProgramFolder},
    {"images/heart.jpg", {49, 41}, Format::Jpeg, paintHeart, Destination::ProgramFolder},
    {"images/flower.jpg", {369, 249}, Format::Jpeg, paintFlower, Destination::ProgramFolder},
    {"progress_fill.pixels", {8, 12}, Format::Png, paintProgressFill, Destination::Resource},
    {"minimise.pixels", {17, 16}, Format::Png, paintMinimiseNormal, Destination::Resource},
    {"minimise_pressed.pixels", {17, 16}, Format::Png, paintMinimisePressed, Destination::Resource},
    {"close.pixels", {17, 16}, Format::Png, paintCloseNormal, Destination::Resource},
    {"close_pressed.pixels", {17, 16}, Format::Png, paintClosePressed, Destination::Resource},
    {"title.pixels", {92, 21}, Format::Gif, paintTitle, Destination::Resource},
};

} // namespace
