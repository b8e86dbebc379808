// Pictures of the temperament questionnaire.

#include <cmath>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

constexpr int MarkSize = 12;

// A rating's mark: a round grey ring on white; chosen, with a dark centre.
QImage paintMark(bool chosen)
{
    QImage image(MarkSize, MarkSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x84, 0x8C, 0x9C), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawEllipse(QRectF(0.5, 0.5, MarkSize - 1, MarkSize - 1));
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2E, 0x3A, 0x52));
        painter.drawEllipse(QRectF(3.5, 3.5, 5, 5));
    }
    return image;
}

QImage paintMarkUnchosen()
{
    return paintMark(false);
}

QImage paintMarkChosen()
{
    return paintMark(true);
}

// The strip beside the statements, behind the counter, the five rows and the
// previous/next buttons, so it stays pale wherever they stand: the four
// temperaments as four small drops of their classical tones (yellow bile,
// blood, phlegm, black bile) down the free right edge, and a scale of five
// steps at the foot.
QImage paintTemperamentSide()
{
    return paintQuestionnaireStrip(
        QColor(0xF8, 0xFA, 0xF2), QColor(0xF0, 0xF5, 0xFA), [](QPainter& painter) {
            const QColor tones[] = {QColor(0xF2, 0xB6, 0x3C), QColor(0xE0, 0x5A, 0x5A),
                                    QColor(0x6C, 0xAE, 0xD8), QColor(0x8E, 0x82, 0xBA)};
            painter.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                const QPointF centre(81, 62 + 24 * i);
                QRadialGradient drop(centre - QPointF(1.5, 1.5), 5);
                drop.setColorAt(0, tones[i].lighter(160));
                drop.setColorAt(1, tones[i].lighter(115));
                painter.setBrush(drop);
                painter.drawEllipse(centre, 4.5, 4.5);
            }

            // Five steps from 很符合 to 完全不符合, falling off.
            for (int step = 0; step < 5; ++step) {
                const int barHeight = 22 - step * 4;
                const QRectF bar(22 + step * 10, 254 - barHeight, 6, barHeight);
                painter.setBrush(QColor(0xB4, 0xC6, 0xD8));
                painter.drawRoundedRect(bar, 1.5, 1.5);
            }
        });
}

const PictureRows rows = {
    {"temperament/mark.pixels", {12, 12}, Format::Png, paintMarkUnchosen, Destination::Resource},
    {"temperament/mark_chosen.pixels",
     {12, 12},
     Format::Png,
     paintMarkChosen,
     Destination::Resource},
    {"temperament/imfl.pixels",
     {88, 263},
     Format::Jpeg,
     paintTemperamentSide,
     Destination::Resource},
};

} // namespace
