// Pictures of the colour-and-character window: for each of its eight colours
// a scene in that colour carrying the reading of those who like it best, and
// the picture it rests on, which asks for a colour. All fit the room from the
// picture box's corner to the group box's frame, which they leave in sight.

#include "assets/workshop/colour_pictures.h"

#include <array>
#include <cmath>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtGlobal>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"
#include "colour/cocha_texts.h"
#include "platform/fixedpitchtext.h"

namespace {

constexpr int Width = 345;
constexpr int Height = 265;

// A colour's picture is painted from three shades of it: the pale ground, the
// colour itself and its deep shade; `line` draws the outlines that keep a pale
// shape apart from a pale ground (the white picture needs them). The reading
// lies on a panel of `paper` with a `rule` under its title, the title in
// `title` and the text in `ink`, each dark enough on its paper to be read as
// easily as the window's own text.
struct Palette {
    QColor pale;
    QColor colour;
    QColor deep;
    QColor line;
    QColor paper;
    QColor rule;
    QColor title;
    QColor ink;
};

// 黑色 白色 紫色 蓝色 粉色 绿色 黄色 红色, in the order of the window's buttons.
const std::array<Palette, 8> Palettes = {{
    {QColor(0x5A, 0x5A, 0x64), QColor(0x10, 0x10, 0x14), QColor(0x00, 0x00, 0x00),
     QColor(0xC8, 0xC8, 0xD2), QColor(0xF4, 0xF4, 0xF6), QColor(0x8C, 0x8C, 0x96),
     QColor(0x10, 0x10, 0x14), QColor(0x22, 0x22, 0x26)},
    {QColor(0xE4, 0xE7, 0xED), QColor(0xFF, 0xFF, 0xFF), QColor(0xD0, 0xD5, 0xDE),
     QColor(0xA8, 0xAF, 0xBC), QColor(0xFF, 0xFF, 0xFF), QColor(0xB4, 0xBA, 0xC6),
     QColor(0x5A, 0x62, 0x74), QColor(0x33, 0x36, 0x3E)},
    {QColor(0xE6, 0xDA, 0xF6), QColor(0x8E, 0x5C, 0xCC), QColor(0x4E, 0x28, 0x86),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xFA, 0xF6, 0xFE), QColor(0xC8, 0xB0, 0xE8),
     QColor(0x5E, 0x30, 0x9C), QColor(0x36, 0x2C, 0x44)},
    {QColor(0xD6, 0xE6, 0xFC), QColor(0x2F, 0x6C, 0xD8), QColor(0x12, 0x3A, 0x8C),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xF6, 0xF9, 0xFE), QColor(0xA8, 0xC4, 0xF0),
     QColor(0x18, 0x4C, 0xAA), QColor(0x26, 0x30, 0x44)},
    {QColor(0xFD, 0xE2, 0xF0), QColor(0xF0, 0x7C, 0xC4), QColor(0xB8, 0x3C, 0x8A),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF8, 0xFB), QColor(0xF4, 0xB4, 0xDA),
     QColor(0xB0, 0x34, 0x82), QColor(0x44, 0x2C, 0x3A)},
    {QColor(0xDC, 0xF2, 0xD6), QColor(0x3C, 0xA8, 0x4E), QColor(0x1A, 0x64, 0x2C),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xF7, 0xFC, 0xF5), QColor(0xA8, 0xDC, 0xB0),
     QColor(0x1E, 0x70, 0x32), QColor(0x27, 0x38, 0x2A)},
    {QColor(0xFF, 0xF6, 0xCE), QColor(0xF4, 0xC6, 0x32), QColor(0xBC, 0x88, 0x0C),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFD, 0xF2), QColor(0xF0, 0xD4, 0x74),
     QColor(0x8C, 0x62, 0x00), QColor(0x3E, 0x34, 0x1C)},
    {QColor(0xFB, 0xD8, 0xD6), QColor(0xD8, 0x2C, 0x2C), QColor(0x8C, 0x14, 0x18),
     QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF8, 0xF7), QColor(0xF0, 0xA8, 0xA8),
     QColor(0xB4, 0x1C, 0x20), QColor(0x44, 0x26, 0x26)},
}};

QColor between(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The colour's ground, which frames the reading: a wash from its pale shade
// towards the colour, and along the bottom two hills, the farther in the
// colour, the nearer in its deep shade.
void paintGround(QPainter& painter, const Palette& p)
{
    QLinearGradient ground(0, 0, 0, Height);
    ground.setColorAt(0, p.pale);
    ground.setColorAt(1, between(p.pale, p.colour, 0.35));
    painter.fillRect(QRect(0, 0, Width, Height), ground);

    for (int hill = 0; hill < 2; ++hill) {
        QPainterPath path;
        const double base = hill == 0 ? 226 : 246;
        path.moveTo(0, Height);
        path.lineTo(0, base);
        for (int x = 0; x <= Width; x += 4) {
            const double phase = hill == 0 ? 0.0 : 1.7;
            path.lineTo(x, base - 12 * std::sin(x / 52.0 + phase));
        }
        path.lineTo(Width, Height);
        path.closeSubpath();
        painter.setPen(QPen(p.line, 1.5));
        painter.setBrush(hill == 0 ? p.colour : p.deep);
        painter.drawPath(path);
    }
}

// Beside the title, as the reading cards of the other windows have their
// drawing: a glowing disc of the colour and three overlapping rings, each a
// step deeper.
void paintEmblem(QPainter& painter, const Palette& p, QPointF disc)
{
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(between(p.pale, p.title, 0.4 + 0.3 * i), 3));
        painter.drawEllipse(disc + QPointF(-88 + 17 * i, 2 * i - 2), 12, 12);
    }
    QRadialGradient glow(disc - QPointF(6, 6), 24);
    glow.setColorAt(0, between(p.pale, p.colour, 0.5));
    glow.setColorAt(1, p.colour);
    painter.setPen(QPen(p.rule, 1));
    painter.setBrush(glow);
    painter.drawEllipse(disc, 19, 19);
}

// The reading lies on a panel with the colour's ground round it as a frame.
// Its text is in the size the window's own text has, 9 points, and broken
// into lines as the program's labels break theirs.
constexpr int Frame = 10;
constexpr QMargins Padding(12, 10, 12, 8);
// The titles and the rest picture's line are set larger than the text in the
// face's regular weight. Its made-up bold fills in the close strokes of 偏,
// 爱, 最, 喜 and 颜 at these sizes, and so does striking it twice.
constexpr int TitlePixels = 20;
constexpr int TextPixels = 12;
constexpr int Pitch = 17;

QRectF readingPanel()
{
    return {Frame + 0.5, Frame + 0.5, Width - 2 * Frame - 1, Height - 2 * Frame - 1};
}

QRect readingArea()
{
    return readingPanel().toAlignedRect() - Padding;
}

QStringList readingLines(const QString& text)
{
    FixedPitchText layout;
    layout.setFont(songFont(TextPixels));
    layout.setWidth(readingArea().width());
    layout.setText(text);
    return layout.lines();
}

QImage paintReading(const Palette& p, const cocha_texts::Reading& reading)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGround(painter, p);

    const QRectF panel = readingPanel();
    painter.setPen(QPen(p.deep, 1));
    painter.setBrush(p.paper);
    painter.drawRoundedRect(panel, 7, 7);

    const Lettering look{TitlePixels, TextPixels, Pitch, p.title, p.ink, p.rule, false};
    const QRect area = readingArea();
    paintEmblem(painter, p, QPointF(area.right() - 20, area.top() + 18));
    const QStringList lines = readingLines(reading.text);
    const int top = area.top() + titleRows(look);
    if (top + look.pitch * static_cast<int>(lines.size()) > area.bottom() + 1) {
        qWarning("the reading \"%s\" takes more lines than its picture holds",
                 qPrintable(reading.heading));
        return {};
    }
    letterTitle(painter, area, reading.heading, look, area.width() / 2);
    letterLines(painter, area, top, lines, look);
    return image;
}

template <int N> QImage paintColourN()
{
    return paintReading(Palettes[N], cocha_texts::colourReading(N + 1));
}

// The rest picture: a flower of eight petals, one in each colour, on a pale
// ground, over the line that asks for a colour. The petals are outlined so
// that the white one stands out.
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
    const QPointF centre(Width / 2.0, 100);
    painter.setPen(QPen(QColor(0x5C, 0x9A, 0x58), 4));
    painter.drawLine(centre + QPointF(0, 60), centre + QPointF(-6, 112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7E, 0xBE, 0x72));
    painter.drawEllipse(centre + QPointF(-28, 96), 24, 9);
    painter.drawEllipse(centre + QPointF(22, 106), 24, 9);

    painter.setPen(QPen(QColor(0x9A, 0x96, 0xA6), 1.5));
    for (std::size_t i = 0; i < Palettes.size(); ++i) {
        const double angle = -M_PI / 2 + double(i) * M_PI / 4;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * 52;
        painter.setBrush(Palettes[i].colour);
        painter.save();
        painter.translate(at);
        painter.rotate(angle * 180 / M_PI);
        painter.drawEllipse(QPointF(0, 0), 32, 20);
        painter.restore();
    }
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.drawEllipse(centre, 20, 20);

    // Lettered as the readings' titles are.
    const QString line = cocha_texts::restLine();
    const QFont font = songFont(TitlePixels);
    if (QFontMetrics(font).horizontalAdvance(line) > Width - 2 * Frame) {
        qWarning("the rest picture's line \"%s\" is longer than the picture is wide",
                 qPrintable(line));
        return {};
    }
    painter.setPen(QColor(0x4A, 0x3E, 0x5E));
    painter.setFont(font);
    painter.drawText(QRect(0, Height - 48, Width, 30), Qt::AlignCenter, line);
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

QStringList colourReadingLines(int button)
{
    return readingLines(cocha_texts::colourReading(button).text);
}
