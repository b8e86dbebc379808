#include "controls/xpgroupbox.h"

#include <cmath>

#include <QPaintEvent>
#include <QPainter>

#include "controls/captionlabel.h"
#include "controls/designhost.h"
#include "controls/pictures.h"
#include "controls/propertybag.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/regionpaint.h"
#include "platform/label.h"
#include "platform/twips.h"

namespace {

constexpr std::uint32_t kCaptionColour = 0xD54600;
constexpr std::uint32_t kNewBackColour = colors::Yellow;
constexpr int kCaptionLeft = 15;

} // namespace

xpgroupbox::xpgroupbox(QWidget* parent, const QString& name)
    : Control(parent), font_(fonts::defaultFont()), backColor_(colors::ButtonFace)
{
    setObjectName(name);
    setMouseScale(Scale::Pixels);

    img = new Image(this, QStringLiteral("img"));
    img->setPicture(CompiledInPicture(pictures::XpGroupBoxFrame));
    img->hide();

    lbl = new Label(this, QStringLiteral("lbl"));
    lbl->setMouseScale(Scale::Pixels);
    lbl->setBackStyle(Label::BackStyle::Opaque);
    lbl->setBackColor(backColor_);
    lbl->setForeColor(kCaptionColour);
    lbl->setCaption(QStringLiteral("Label1"));
    connect(lbl, &Control::Click, this, &Control::Click);
    connect(lbl, &Control::DblClick, this, &Control::DblClick);
    connect(lbl, &Control::MouseDown, this, &Control::MouseDown);
    connect(lbl, &Control::MouseMove, this, &Control::MouseMove);
    connect(lbl, &Control::MouseUp, this, &Control::MouseUp);

    layOutAndDraw();
}

void xpgroupbox::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
    // Only the caption shows the state; the frame stays as it was drawn.
    lbl->setForeColor(Enabled() ? kCaptionColour : colors::DisabledCaption);
}

void xpgroupbox::setFont(const QFont& font)
{
    // The box draws no text of its own; the font is the caption's, and it is
    // not passed on to the controls a window placed inside.
    font_ = font;
    lbl->setDesignFont(font);
    layOutAndDraw();
    emit PropertyChanged(QStringLiteral("Font"));
}

void xpgroupbox::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    emit PropertyChanged(QStringLiteral("BackColor"));
    lbl->setBackColor(colour);
    layOutAndDraw();
}

QString xpgroupbox::Caption() const
{
    return lbl->Caption();
}

void xpgroupbox::setCaption(const QString& caption)
{
    lbl->setCaption(caption);
    layOutAndDraw();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void xpgroupbox::InitProperties(const DesignHost& host)
{
    setCaption(host.displayName);
    setEnabled(true);
    setFont(host.ambientFont);
    setBackColor(kNewBackColour);
}

void xpgroupbox::ReadProperties(const PropertyBag& bag, const DesignHost& host)
{
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setFont(bag.ReadProperty(QStringLiteral("Font"), host.ambientFont).value<QFont>());
    setBackColor(static_cast<std::uint32_t>(
        bag.ReadProperty(QStringLiteral("BackColor"), kNewBackColour).toLongLong()));
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), host.displayName).toString());
}

void xpgroupbox::WriteProperties(PropertyBag& bag, const DesignHost& host) const
{
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), host.displayName);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), font_, host.ambientFont);
    bag.WriteProperty(QStringLiteral("BackColor"), backColor_, kNewBackColour);
}

std::array<SkinPiece, 8> xpgroupbox::framePieces(int w, int h, int t)
{
    const qreal W = w;
    const qreal H = h;
    const qreal T = t;
    return {{
        {{0, T, 3, 3}, {0, 0, 3, 3}},
        {{W - 3, T, 3, 3}, {19, 0, 3, 3}},
        {{W - 3, H - 3, 3, 3}, {19, 17, 3, 3}},
        {{0, H - 3, 3, 3}, {0, 17, 3, 3}},
        {{3, T, W - 6, 1}, {3, 0, 16, 1}},
        {{W - 1, T + 3, 1, H - 6 - T}, {21, 3, 1, 14}},
        {{3, H - 1, W - 6, 1}, {3, 19, 16, 1}},
        {{0, T + 3, 1, H - 6 - T}, {0, 3, 1, 14}},
    }};
}

void xpgroupbox::layOutAndDraw()
{
    sizeLabelToText(*lbl);
    lbl->Move(twips::fromPixels(kCaptionLeft), 0);

    // The top line runs through the middle of the caption: the caption's
    // height to the nearest whole pixel (halves to even), halved, rounded down.
    const auto captionHeight = static_cast<int>(std::nearbyint(lbl->Height() / twips::PerPixel));
    drawnTopLine_ = captionHeight / 2;
    update();
}

void xpgroupbox::paintEvent(QPaintEvent* event)
{
    // Drawn at every paint from what the last layout settled: a picture of
    // the whole box kept per window would cost more than drawing it. The
    // region leaves out the controls in the box, and the stretched frame
    // pieces are drawn through it one rectangle at a time.
    QPainter painter(this);
    const auto pieces = framePieces(width(), height(), drawnTopLine_);
    paintRectangleByRectangle(painter, event->region(), [&](const QRect& part) {
        painter.fillRect(part, colors::toQColor(backColor_));
        drawPieces(painter, img->Picture(), pieces);
    });
}

void xpgroupbox::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    layOutAndDraw();
}

// The frame and the ground between the children are no button: presses and
// releases there raise MouseDown and MouseUp, never Click or DblClick.
void xpgroupbox::onClick() {}

void xpgroupbox::onDoubleClick(int, int, float, float) {}
