// Pictures of the personality questionnaires.

#include <cmath>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

constexpr int FaceWidth = 49;
constexpr int FaceHeight = 19;

// A button face: a one-pixel grey outline whose corners are bent by one pixel,
// with the pixels outside the bend left transparent.
QImage paintFace(bool pressed)
{
    const QRgb outline = qRgb(0xBC, 0xBC, 0xBC);
    const QRgb bend = qRgb(0xC0, 0xC0, 0xC0);
    const int right = FaceWidth - 1;
    const int bottom = FaceHeight - 1;

    QImage image(FaceWidth, FaceHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 1; y < bottom; ++y) {
        for (int x = 1; x < right; ++x) {
            // Released, a fine weave of two near-white greys; pressed, plain white.
            const bool weave = (x + y) % 2 == 0;
            const QRgb fill = pressed ? qRgb(0xFF, 0xFF, 0xFF)
                                      : (weave ? qRgb(0xF3, 0xF3, 0xF3) : qRgb(0xFA, 0xFA, 0xFA));
            image.setPixel(x, y, fill);
        }
    }
    for (int x = 2; x < right - 1; ++x) {
        image.setPixel(x, 0, outline);
        image.setPixel(x, bottom, outline);
    }
    for (int y = 2; y < bottom - 1; ++y) {
        image.setPixel(0, y, outline);
        image.setPixel(right, y, outline);
    }
    for (const QPoint corner :
         {QPoint(1, 1), QPoint(right - 1, 1), QPoint(1, bottom - 1), QPoint(right - 1, bottom - 1)})
        image.setPixel(corner, bend);
    return image;
}

// A head in profile, turned to the right where the questions stand.
QPainterPath headPath()
{
    QPainterPath path;
    path.moveTo(28, 166);
    path.cubicTo(14, 146, 10, 108, 30, 90);
    path.cubicTo(46, 76, 70, 80, 74, 102);
    path.cubicTo(75, 108, 74, 112, 73, 116);
    path.lineTo(79, 128);
    path.lineTo(73, 131);
    path.cubicTo(75, 135, 74, 139, 71, 141);
    path.cubicTo(73, 145, 70, 150, 64, 150);
    path.cubicTo(58, 150, 56, 156, 58, 166);
    path.closeSubpath();
    return path;
}

// The button face of previous, next and Finish, released (a fine weave of
// near-white greys) and pressed (white), both in a grey outline with
// transparent bent corners; and the decoration at the left of both windows.
QImage paintQuestionnaireFace()
{
    return paintFace(false);
}

QImage paintQuestionnaireFacePressed()
{
    return paintFace(true);
}

QImage paintQuestionnaireSide()
{
    return paintQuestionnaireStrip(
        QColor(0xF0, 0xF4, 0xFC), QColor(0xFC, 0xF6, 0xF9), [](QPainter& painter) {
            // Pale enough to lie behind the self-image questionnaire's buttons, which
            // stand on it. Three soft circles over the head: thoughts turned inward
            // and outward.
            const QColor tones[] = {QColor(0xF4, 0x9A, 0xB5, 70), QColor(0x8F, 0xB8, 0xE8, 70),
                                    QColor(0xF6, 0xC8, 0x6E, 70)};
            painter.setPen(Qt::NoPen);
            for (int i = 0; i < 3; ++i) {
                const double angle = -M_PI / 2 + i * 2 * M_PI / 3;
                painter.setBrush(tones[i]);
                painter.drawEllipse(QPointF(44 + 11 * std::cos(angle), 44 + 11 * std::sin(angle)),
                                    15, 15);
            }

            QLinearGradient shade(0, 80, 0, 166);
            shade.setColorAt(0, QColor(0xE4, 0xDC, 0xF2));
            shade.setColorAt(1, QColor(0xD2, 0xC8, 0xEA));
            painter.setBrush(shade);
            painter.drawPath(headPath());
            painter.setBrush(QColor(0xFF, 0xF4, 0xD6));
            painter.drawEllipse(QPointF(44, 112), 9, 9);
            painter.setBrush(QColor(0xF6, 0xC0, 0xD2));
            painter.drawEllipse(QPointF(44, 112), 4, 4);

            // A small answer sheet: three options, one of them chosen.
            const QRectF sheet(14, 182, 60, 64);
            painter.setPen(QColor(0xC8, 0xCE, 0xDA));
            painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
            painter.drawRoundedRect(sheet, 4, 4);
            for (int row = 0; row < 3; ++row) {
                const double y = sheet.top() + 16 + row * 16;
                painter.setPen(QColor(0x80, 0x80, 0x80));
                painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
                painter.drawEllipse(QPointF(sheet.left() + 11, y), 4, 4);
                if (row == 1) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QColor(0x46, 0x46, 0x46));
                    painter.drawEllipse(QPointF(sheet.left() + 11, y), 2, 2);
                }
                painter.setPen(QPen(QColor(0xD0, 0xD4, 0xDE), 2));
                painter.drawLine(QPointF(sheet.left() + 20, y),
                                 QPointF(sheet.right() - 8 - row * 6, y));
            }
        });
}

const PictureRows rows = {
    {"personality/button.pixels",
     {49, 19},
     Format::Png,
     paintQuestionnaireFace,
     Destination::Resource},
    {"personality/button_pressed.pixels",
     {49, 19},
     Format::Png,
     paintQuestionnaireFacePressed,
     Destination::Resource},
    {"personality/ifl.pixels",
     {88, 263},
     Format::Jpeg,
     paintQuestionnaireSide,
     Destination::Resource},
};

} // namespace
