// Pictures of the star-sign tools page, and the red arrow cursor that the
// pages' clickable pictures and labels show.

#include <cmath>
#include <tuple>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

// The door to the advanced analysis: a star wheel of twelve houses under a
// night sky, a crescent and a few stars, on a transparent ground. Few flat
// colours, so the GIF keeps them exactly.
QImage paintAdvancedAnalysis()
{
    QImage image(161, 211, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QColor night(0x2C, 0x2F, 0x6E);
    const QColor rim(0x8C, 0x7A, 0xC8);
    const QColor gold(0xF2, 0xC1, 0x4E);
    const QColor pale(0xE8, 0xE4, 0xF8);

    // The sky: a rounded arch.
    QPainterPath arch;
    arch.moveTo(8, 206);
    arch.lineTo(8, 80);
    arch.arcTo(QRectF(8, 4, 145, 150), 180, -180);
    arch.lineTo(153, 206);
    arch.closeSubpath();
    painter.setPen(QPen(rim, 3));
    painter.setBrush(night);
    painter.drawPath(arch);

    // The wheel: two rings and twelve spokes, one for each house.
    const QPointF centre(80.5, 112);
    painter.setPen(QPen(pale, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 56, 56);
    painter.drawEllipse(centre, 34, 34);
    for (int house = 0; house < 12; ++house) {
        const double angle = house * M_PI / 6;
        painter.drawLine(centre + QPointF(34 * std::cos(angle), 34 * std::sin(angle)),
                         centre + QPointF(56 * std::cos(angle), 56 * std::sin(angle)));
    }
    // A small sun at the hub.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawEllipse(centre, 10, 10);
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        painter.drawEllipse(centre + QPointF(16 * std::cos(angle), 16 * std::sin(angle)), 2.5, 2.5);
    }

    // The crescent, cut from a disc, and a scatter of stars.
    painter.setBrush(gold);
    painter.drawEllipse(QPointF(122, 38), 12, 12);
    painter.setBrush(night);
    painter.drawEllipse(QPointF(127, 34), 11, 11);
    painter.setBrush(pale);
    for (const auto& [x, y, r] :
         {std::tuple{36.0, 36.0, 6.0}, std::tuple{58.0, 22.0, 4.0}, std::tuple{28.0, 186.0, 5.0},
          std::tuple{136.0, 186.0, 6.0}, std::tuple{98.0, 26.0, 3.5}})
        painter.drawPath(starPath(QPointF(x, y), r, r * 0.42, 5));
    return image;
}

// An arrow to the upper left, red inside a white outline, its tip at (0, 0),
// on a 32 x 32 transparent ground.
QImage paintRedArrowCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPolygonF arrow({QPointF(0, 0), QPointF(0, 17), QPointF(4, 13), QPointF(7, 20),
                           QPointF(10, 19), QPointF(7, 12), QPointF(12, 12)});
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1));
    painter.setBrush(QColor(0xFF, 0x00, 0x00));
    painter.drawPolygon(arrow);
    return image;
}

const PictureRows rows = {
    {"starsigns/image2.pixels",
     {161, 211},
     Format::Gif,
     paintAdvancedAnalysis,
     Destination::Resource},
    {"red_arrow.pixels", {32, 32}, Format::Png, paintRedArrowCursor, Destination::Resource},
};

} // namespace
