#include "controls/xpcmdbutton.h"

#include <QPainter>
#include <QPointer>

#include "controls/captionlabel.h"
#include "controls/designhost.h"
#include "controls/pictures.h"
#include "controls/propertybag.h"
#include "controls/skinpieces.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/pictureclip.h"
#include "platform/twips.h"

namespace {

constexpr std::uint32_t kCaptionColour = colors::Black;
constexpr int kBorder = 3;

} // namespace

xpcmdbutton::xpcmdbutton(QWidget* parent, const QString& name)
    : LeaveWatchedButton(parent, name, false), font_(fonts::defaultFont())
{
    lbl = new Label(this, QStringLiteral("lbl"));
    lbl->setMouseScale(Scale::Pixels);
    lbl->setBackStyle(Label::BackStyle::Transparent);
    lbl->setAlignment(Label::Align::Center);
    lbl->setForeColor(kCaptionColour);
    lbl->setCaption(QStringLiteral("xpcmdbutton"));
    connect(lbl, &Control::MouseDown, this, &xpcmdbutton::onPress);
    connect(lbl, &Control::MouseUp, this, &xpcmdbutton::onRelease);
    // Wherever the pointer is on the caption, the move counts from the
    // caption's corner, so it always lies inside the button.
    connect(lbl, &Control::MouseMove, this, [this](int button, int shift, float, float) {
        onMove(button, shift, float(lbl->x()), float(lbl->y()));
    });
    connect(lbl, &Control::Click, this, &Control::Click);

    pc = new PictureClip(this, QStringLiteral("pc"));
    pc->setPicture(CompiledInPicture(pictures::XpCmdButtonStrip));
    pc->setRows(1);
    pc->setCols(5);

    DrawIdle();
}

void xpcmdbutton::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
    DrawIdle();
    lbl->setForeColor(Enabled() ? kCaptionColour : colors::DisabledCaption);
}

void xpcmdbutton::setState(std::int32_t state)
{
    state_ = state;
    emit PropertyChanged(QStringLiteral("State"));
    DrawIdle();
}

QString xpcmdbutton::Caption() const
{
    return lbl->Caption();
}

void xpcmdbutton::setCaption(const QString& caption)
{
    lbl->setCaption(caption);
    layOut();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void xpcmdbutton::setFont(const QFont& font)
{
    font_ = font;
    lbl->setDesignFont(font);
    layOut();
    emit PropertyChanged(QStringLiteral("Font"));
}

void xpcmdbutton::InitProperties(const DesignHost& host)
{
    setEnabled(true);
    setCaption(host.displayName);
    setFont(host.ambientFont);
}

void xpcmdbutton::ReadProperties(const PropertyBag& bag, const DesignHost& host)
{
    // The state alone is taken quietly: the Enabled write that follows paints it.
    state_ = bag.ReadProperty(QStringLiteral("State"), 0).toInt();
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), host.displayName).toString());
    setFont(bag.ReadProperty(QStringLiteral("Font"), host.ambientFont).value<QFont>());
}

void xpcmdbutton::WriteProperties(PropertyBag& bag, const DesignHost& host) const
{
    bag.WriteProperty(QStringLiteral("State"), state_, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), host.displayName);
    bag.WriteProperty(QStringLiteral("Font"), font_, host.ambientFont);
}

void xpcmdbutton::DrawIdle()
{
    // Only 0 and 1 are looks of their own; any other state keeps the last one.
    if (state_ == 1)
        idleCell_ = Default;
    else if (state_ == 0)
        idleCell_ = Normal;
    DrawCell(Enabled() ? idleCell_ : std::int16_t(Disabled));
}

void xpcmdbutton::DrawCell(std::int16_t n)
{
    shownCell_ = n;
    if (canvas_.size() != size()) {
        canvas_ = QPixmap(size());
        canvas_.fill(Qt::transparent);
    }
    if (!canvas_.isNull()) {
        const QPixmap cell = pc->GraphicCell(n);
        QPainter painter(&canvas_);
        drawPieces(painter, cell, nineSlice(QSizeF(size()), QSizeF(cell.size()), kBorder));
    }
    update();
}

void xpcmdbutton::layOut()
{
    DrawIdle();
    sizeLabelToText(*lbl);
    const float left = (float(width()) - lbl->Width() / twips::PerPixel) / 2;
    const float top = (float(height()) - lbl->Height() / twips::PerPixel) / 2;
    lbl->Move(twips::fromPixels(left), twips::fromPixels(top));
}

void xpcmdbutton::onPress(int button, int shift, float x, float y)
{
    const QPointer<xpcmdbutton> self(this);
    emit MouseDown(button, shift, x, y);
    if (self)
        DrawCell(Pressed);
}

void xpcmdbutton::onMove(int button, int shift, float x, float y)
{
    // Started by every move, even one outside while a button is held.
    watchLeave();
    if (x < 0 || y < 0 || x > float(width()) || y > float(height()))
        return;
    const QPointer<xpcmdbutton> self(this);
    emit MouseMove(button, shift, x, y);
    if (self)
        DrawCell(button == 1 ? Pressed : Hover);
}

void xpcmdbutton::onRelease(int button, int shift, float x, float y)
{
    const QPointer<xpcmdbutton> self(this);
    emit MouseUp(button, shift, x, y);
    if (self)
        DrawIdle();
}

void xpcmdbutton::onLeave()
{
    DrawIdle();
}

void xpcmdbutton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, canvas_);
}

void xpcmdbutton::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    layOut();
}

void xpcmdbutton::showEvent(QShowEvent* event)
{
    Control::showEvent(event);
    DrawIdle();
}
