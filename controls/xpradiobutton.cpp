#include "controls/xpradiobutton.h"

#include <cmath>

#include <QList>
#include <QPainter>
#include <QPointer>

#include "controls/captionlabel.h"
#include "controls/designhost.h"
#include "controls/pictures.h"
#include "controls/propertybag.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/twips.h"

namespace {

constexpr std::uint32_t kNewBackColour = colors::ButtonFace;
constexpr std::uint32_t kNewForeColour = colors::Black;
constexpr float kBulletBox = 240;
constexpr float kCaptionLeft = 480;

// Half of a twips difference: first to the nearest whole twip (halves to
// even), then halved with the fraction dropped.
float halfOfWhole(float twips)
{
    return static_cast<float>(std::lrint(twips) / 2);
}

} // namespace

xpradiobutton::xpradiobutton(QWidget* parent, const QString& name)
    // Watching from the start: the first tick shows the idle look unless the
    // pointer is over the button by then.
    : LeaveWatchedButton(parent, name, true), font_(fonts::defaultFont())
{
    for (int i = 0; i < int(img.size()); ++i) {
        img[i] = new Image(this, QStringLiteral("img"));
        img[i]->setPicture(CompiledInPicture(pictures::XpRadioButton[i]));
        img[i]->hide();
    }

    p = new Image(this, QStringLiteral("p"));
    p->setMouseScale(Scale::Pixels);
    lbl = new Label(this, QStringLiteral("lbl"));
    lbl->setMouseScale(Scale::Pixels);
    lbl->setBackStyle(Label::BackStyle::Transparent);
    lbl->setForeColor(foreColor_);
    lbl->setCaption(QStringLiteral("Label1"));

    // Input on the bullet and on the caption goes the ways of input on the
    // button; a move over either counts from that part's corner, so it always
    // lies inside.
    for (Control* part : {static_cast<Control*>(p), static_cast<Control*>(lbl)}) {
        connect(part, &Control::MouseDown, this, &xpradiobutton::onPress);
        connect(part, &Control::MouseUp, this, &xpradiobutton::onRelease);
        connect(part, &Control::MouseMove, this, [this, part](int button, int shift, float, float) {
            onMove(button, shift, float(part->x()), float(part->y()));
        });
        connect(part, &Control::Click, this, &xpradiobutton::onClick);
    }

    layOut();
    ShowIdle();
}

void xpradiobutton::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    if (Enabled())
        ShowIdle();
    else
        ShowDisabled();
    lbl->setForeColor(Enabled() ? foreColor_ : colors::DisabledCaption);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void xpradiobutton::setValue(bool value)
{
    value_ = value;
    ShowIdle();
    emit PropertyChanged(QStringLiteral("Value"));
}

QString xpradiobutton::Caption() const
{
    return lbl->Caption();
}

void xpradiobutton::setCaption(const QString& caption)
{
    lbl->setCaption(caption);
    layOut();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void xpradiobutton::setFont(const QFont& font)
{
    font_ = font;
    lbl->setDesignFont(font);
    layOut();
    emit PropertyChanged(QStringLiteral("Font"));
}

void xpradiobutton::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    emit PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void xpradiobutton::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    lbl->setForeColor(Enabled() ? foreColor_ : colors::DisabledCaption);
}

void xpradiobutton::InitProperties(const DesignHost& host)
{
    setCaption(host.displayName);
    setEnabled(true);
    setValue(false);
    setFont(host.ambientFont);
    setBackColor(kNewBackColour);
    setForeColor(kNewForeColour);
}

void xpradiobutton::ReadProperties(const PropertyBag& bag, const DesignHost& host)
{
    setValue(bag.ReadProperty(QStringLiteral("Value"), false).toBool());
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), host.displayName).toString());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setFont(bag.ReadProperty(QStringLiteral("Font"), host.ambientFont).value<QFont>());
    setBackColor(static_cast<std::uint32_t>(
        bag.ReadProperty(QStringLiteral("BackColor"), kNewBackColour).toLongLong()));
    setForeColor(static_cast<std::uint32_t>(
        bag.ReadProperty(QStringLiteral("ForeColor"), kNewForeColour).toLongLong()));
}

void xpradiobutton::WriteProperties(PropertyBag& bag, const DesignHost& host) const
{
    bag.WriteProperty(QStringLiteral("Font"), font_, host.ambientFont);
    bag.WriteProperty(QStringLiteral("Value"), value_, false);
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), host.displayName);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("BackColor"), backColor_, kNewBackColour);
    bag.WriteProperty(QStringLiteral("ForeColor"), foreColor_, kNewForeColour);
}

void xpradiobutton::ShowIdle()
{
    if (Enabled())
        showPicture(value_ ? ChosenIdle : UnchosenIdle);
    else
        ShowDisabled();
}

void xpradiobutton::ShowDisabled()
{
    showPicture(value_ ? ChosenDisabled : UnchosenDisabled);
}

void xpradiobutton::showPicture(int index)
{
    shownPicture_ = index;
    p->setPicture(img[index]->Picture());
}

void xpradiobutton::layOut()
{
    const float h = Height();
    // The bullet's box; the picture shows at its own size from the box's corner.
    p->Move(0, halfOfWhole(h - kBulletBox), kBulletBox, kBulletBox);
    sizeLabelToText(*lbl);
    lbl->Move(kCaptionLeft, halfOfWhole(h - lbl->Height()));
}

void xpradiobutton::onPress(int button, int shift, float x, float y)
{
    showPicture(value_ ? ChosenPressed : UnchosenPressed);
    emit MouseDown(button, shift, x, y);
}

void xpradiobutton::onMove(int button, int shift, float x, float y)
{
    watchLeave();
    if (x < 0 || y < 0 || x > float(width()) || y > float(height()))
        return;
    const QPointer<xpradiobutton> self(this);
    emit MouseMove(button, shift, x, y);
    if (!self)
        return;
    if (button == 1)
        showPicture(value_ ? ChosenPressed : UnchosenPressed);
    else
        showPicture(value_ ? ChosenHover : UnchosenHover);
}

void xpradiobutton::onRelease(int button, int shift, float x, float y)
{
    // The pressed look stays until the click, a move or the leave watch ends it.
    emit MouseUp(button, shift, x, y);
}

void xpradiobutton::onClick()
{
    const QPointer<xpradiobutton> self(this);
    // The window's handler runs first and sees every button as it was.
    emit Click();
    if (!self)
        return;
    // One group per window: every option button of the whole window, in any
    // container, is cleared before this one is chosen.
    QList<QPointer<xpradiobutton>> group;
    if (window() == this)
        group << this;
    for (xpradiobutton* other : window()->findChildren<xpradiobutton*>())
        group << other;
    for (const auto& other : group) {
        if (other)
            other->setValue(false);
    }
    if (!self)
        return;
    setValue(true);
    ShowIdle();
}

void xpradiobutton::onLeave()
{
    ShowIdle();
}

void xpradiobutton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::toQColor(backColor_));
}

void xpradiobutton::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    layOut();
}
