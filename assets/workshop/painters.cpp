#include "assets/workshop/painters.h"

#include <cmath>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

QImage paintRuledPaper(const RuledPaper& paper)
{
    const QColor outline(0xA0, 0xA0, 0xA0);
    QImage image(paper.size, QImage::Format_RGB32);
    image.fill(paper.ground);
    QPainter painter(&image);
    for (int y = paper.firstRule; y < paper.size.height() - 1; y += paper.pitch)
        painter.fillRect(1, y, paper.size.width() - 2, 1, paper.rule);
    painter.setPen(outline);
    painter.drawRect(0, 0, paper.size.width() - 1, paper.size.height() - 1);
    return image;
}

QFont pictureFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont songFont(int pixels, bool bold)
{
    return pictureFont("AR PL SungtiL GB", pixels, bold);
}

int titleRows(const Lettering& look)
{
    return look.titlePixels + 22;
}

void letterTitle(QPainter& painter, const QRect& area, const QString& title, const Lettering& look,
                 int ruleWidth)
{
    painter.setPen(look.title);
    painter.setFont(songFont(look.titlePixels, look.boldTitle));
    painter.drawText(QRect(area.left(), area.top(), area.width(), look.titlePixels + 8),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.fillRect(QRect(area.left(), area.top() + look.titlePixels + 12, ruleWidth, 2),
                     look.rule);
}

void letterLines(QPainter& painter, const QRect& area, int top, const QStringList& lines,
                 const Lettering& look)
{
    painter.setFont(songFont(look.textPixels));
    painter.setPen(look.text);
    for (const QString& line : lines) {
        painter.drawText(QRect(area.left(), top, area.width(), look.pitch),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += look.pitch;
    }
}

void paintBlossom(QPainter& painter, QPointF centre, double radius, QColor petal, double turn)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double angle = turn + i * 2 * M_PI / 5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.62;
        QRadialGradient shade(at, radius * 0.55);
        shade.setColorAt(0, petal.lighter(125));
        shade.setColorAt(1, petal);
        painter.setBrush(shade);
        painter.drawEllipse(at, radius * 0.55, radius * 0.55);
    }
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.drawEllipse(centre, radius * 0.28, radius * 0.28);
}

QPainterPath heartPath(QRectF box)
{
    const double w = box.width();
    const double h = box.height();
    QPainterPath path;
    path.moveTo(box.left() + w / 2, box.top() + h * 0.28);
    path.cubicTo(box.left() + w * 0.5, box.top() - h * 0.05, box.left() - w * 0.05,
                 box.top() + h * 0.05, box.left() + w * 0.08, box.top() + h * 0.42);
    path.cubicTo(box.left() + w * 0.18, box.top() + h * 0.68, box.left() + w * 0.42,
                 box.top() + h * 0.82, box.left() + w / 2, box.bottom());
    path.cubicTo(box.left() + w * 0.58, box.top() + h * 0.82, box.left() + w * 0.82,
                 box.top() + h * 0.68, box.left() + w * 0.92, box.top() + h * 0.42);
    path.cubicTo(box.left() + w * 1.05, box.top() + h * 0.05, box.left() + w * 0.5,
                 box.top() - h * 0.05, box.left() + w / 2, box.top() + h * 0.28);
    return path;
}

QImage paintQuestionnaireStrip(QColor top, QColor bottom,
                               const std::function<void(QPainter&)>& motif)
{
    constexpr int width = 88;
    constexpr int height = 263;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 0, height);
    wash.setColorAt(0, top);
    wash.setColorAt(1, bottom);
    painter.fillRect(image.rect(), wash);
    motif(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0xC8, 0xD2, 0xE2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}
