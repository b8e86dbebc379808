#include "controls/robutton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "controls/designhost.h"
#include "controls/pictures.h"
#include "controls/propertybag.h"
#include "controls/skinpieces.h"
#include "platform/balloontip.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/mousecapture.h"
#include "platform/twips.h"

namespace {

constexpr std::uint32_t kSurfaceColour = 0xD7D7D7;
// The state pictures are 18 x 21 pixels with a 3-pixel border zone.
constexpr QSizeF kPictureSize(270, 315);
constexpr qreal kCorner = 45;
constexpr qreal kPixelsPerTwip = 1.0 / twips::PerPixel;

constexpr int kLooks = 4;
constexpr int kNormal = 1;
constexpr int kHover = 2;
constexpr int kPressed = 3;

QString statePicturePath(int look)
{
    return pictures::RoButton[look];
}

} // namespace

ROButton::ROButton(QWidget* parent, const QString& name)
    : Control(parent), foreColor_(colors::ButtonText)
{
    setObjectName(name);
    for (int look = 0; look < kLooks; ++look)
        im_[look] = CompiledInPicture(statePicturePath(look));
    // The hover look follows every move over the button, button held or not.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The second press of a double click is a press like any other, and its
    // release a click.
    setDoubleClickAsTwoClicks(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget::setFont(fonts::defaultFont());
    PrintB(kNormal);
}

void ROButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    PrintB(kNormal);
    emit PropertyChanged(QStringLiteral("Picture"));
}

void ROButton::setStyle(int style)
{
    style_ = style;
    PrintB(kNormal);
    emit PropertyChanged(QStringLiteral("style"));
}

void ROButton::setFont(const QFont& font)
{
    QWidget::setFont(font);
    emit PropertyChanged(QStringLiteral("Font"));
    PrintB(kNormal);
}

void ROButton::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    PrintB(kNormal);
}

void ROButton::setEnabled(bool enabled)
{
    // Disabling also gives the mouse back; the pointer, as far as the button
    // knows, is then no longer over it.
    QWidget::setEnabled(enabled);
    if (!enabled)
        hover_ = false;
    emit PropertyChanged(QStringLiteral("Enabled"));
    PrintB(kNormal);
}

void ROButton::setCaption(const QString& caption)
{
    caption_ = caption;
    PrintB(kNormal);
    emit PropertyChanged(QStringLiteral("caption"));
}

void ROButton::setMyToolTip(const QString& text)
{
    myToolTip_ = text;
    AssignToolTip(this, myToolTip_);
    emit PropertyChanged(QStringLiteral("MyToolTip"));
}

void ROButton::UserControl_Resize()
{
    PrintB(kNormal);
}

void ROButton::PrintB(int VV)
{
    look_ = VV;
    stale_ = true;
    // A window sets a new button's font, caption and colours one by one, and
    // sizes it; a button off screen is drawn once, when it is painted.
    if (isVisible())
        drawCanvas();
}

void ROButton::drawCanvas()
{
    stale_ = false;
    const int VV = look_;
    // The canvas always matches the surface, whatever resize is still pending.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (canvas_.size() != pixels) {
        canvas_ = QPixmap(pixels);
        canvas_.setDevicePixelRatio(ratio);
    }
    if (canvas_.isNull())
        return;
    canvas_.fill(colors::toQColor(kSurfaceColour));

    const int look = VV == kNormal ? (Enabled() ? kNormal : 0) : VV;
    if (look >= 0 && look < kLooks) {
        QPainter painter(&canvas_);
        const QSizeF surface(twips::fromPixels(width()), twips::fromPixels(height()));
        drawPieces(painter, im_[look], nineSlice(surface, kPictureSize, kCorner), kPixelsPerTwip);
    }
    SetText(caption_);
    update();
}

void ROButton::SetText(const QString& text)
{
    const bool hasPicture = !picture_.isNull();
    if ((!hasPicture && text.isEmpty()) || canvas_.isNull())
        return;

    // Positions are twips, kept fractional.
    const qreal W = twips::fromPixels(width());
    const qreal H = twips::fromPixels(height());
    const QSizeF natural = picture_.deviceIndependentSize();
    const qreal w = twips::fromPixels(natural.width());
    const qreal h = twips::fromPixels(natural.height());
    const QFontMetricsF metrics(font());
    const qreal tw = twips::fromPixels(metrics.horizontalAdvance(text));
    const qreal th = twips::fromPixels(metrics.height());

    QPainter painter(&canvas_);
    const auto drawPicture = [&](qreal left, qreal top) {
        painter.drawPixmap(QPointF(left, top) * kPixelsPerTwip, picture_);
    };
    // Printed from the top of the text's line, with no background of its own.
    const auto print = [&](qreal left, qreal top) {
        painter.setFont(font());
        painter.setPen(colors::toQColor(foreColor_));
        painter.drawText(QPointF(left, top) * kPixelsPerTwip + QPointF(0, metrics.ascent()), text);
    };

    if (text.isEmpty()) {
        drawPicture((W - w) / 2, (H - h) / 2);
    } else if (!hasPicture) {
        print((W - tw) / 2, (H - th) / 2);
    } else if (style_ == 0) {
        // The free width in three equal gaps: before the picture, between
        // picture and caption, after the caption.
        const qreal g = (W - w - tw) / 3;
        drawPicture(g, (H - h) / 2);
        print(2 * g + w, (H - th) / 2);
    } else if (style_ == 1) {
        const qreal g = (H - h - th) / 3;
        drawPicture((W - w) / 2, g);
        print((W - tw) / 2, 2 * g + h);
    }
}

void ROButton::AssignToolTip(QWidget* hTarget, const QString& sMessage)
{
    if (!hTarget)
        return;
    // One balloon per button for its whole life; later assignments only give
    // it the current text and the current size of the button.
    if (!tip_) {
        tip_ = new BalloonTip(hTarget);
        tip_->setMaxTipWidth(80);
        tip_->setTipBkColor(colors::Yellow);
        tip_->setTipTextColor(colors::Black);
    }
    tip_->setTool(sMessage, hTarget->rect());
}

void ROButton::InitProperties(const DesignHost&)
{
    // A new instance shows its design values: no caption, no picture, layout
    // 0, enabled, the button-text colour and the default font.
}

void ROButton::ReadProperties(const PropertyBag& bag, const DesignHost& host)
{
    // Only the picture goes through its property; the rest waits for the
    // resize and show that follow.
    style_ = bag.ReadProperty(QStringLiteral("style")).toInt();
    QWidget::setEnabled(bag.ReadProperty(QStringLiteral("Enabled")).toBool());
    caption_ = bag.ReadProperty(QStringLiteral("caption"), QStringLiteral("0")).toString();
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"), host.ambientFont);
    QWidget::setFont(font.canConvert<QFont>() ? font.value<QFont>() : host.ambientFont);
    setPicture(bag.ReadProperty(QStringLiteral("Picture")).value<QPixmap>());
    foreColor_ = static_cast<std::uint32_t>(
        bag.ReadProperty(QStringLiteral("ForeColor"), colors::ButtonText).toLongLong());
    myToolTip_ = bag.ReadProperty(QStringLiteral("MyToolTip"), QString()).toString();
}

void ROButton::WriteProperties(PropertyBag& bag, const DesignHost& host) const
{
    bag.WriteProperty(QStringLiteral("style"), style_);
    // The bag cannot tell an empty picture from a picture; no picture is no value.
    bag.WriteProperty(QStringLiteral("Picture"),
                      picture_.isNull() ? QVariant() : QVariant::fromValue(picture_));
    bag.WriteProperty(QStringLiteral("caption"), caption_, QStringLiteral("0"));
    bag.WriteProperty(QStringLiteral("Font"), font(), host.ambientFont);
    bag.WriteProperty(QStringLiteral("ForeColor"), QVariant::fromValue(foreColor_),
                      QVariant::fromValue(colors::ButtonText));
    bag.WriteProperty(QStringLiteral("MyToolTip"), myToolTip_, QString());
    // Against an empty text a Boolean is always stored: a design without the
    // key reads as a disabled button.
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), QString());
}

void ROButton::paintEvent(QPaintEvent*)
{
    if (stale_)
        drawCanvas();
    QPainter painter(this);
    painter.drawPixmap(0, 0, canvas_);
}

void ROButton::resizeEvent(QResizeEvent*)
{
    UserControl_Resize();
}

void ROButton::showEvent(QShowEvent*)
{
    AssignToolTip(this, myToolTip_);
    PrintB(kNormal);
}

void ROButton::hideEvent(QHideEvent*)
{
    // A hidden button loses the mouse capture, and with it the pointer.
    hover_ = false;
}

void ROButton::onPress(int button, int shift, float x, float y)
{
    const QPointer<ROButton> self(this);
    emit MouseDown(button, shift, x, y);
    if (!self)
        return;
    if (button == 1) {
        PrintB(kPressed);
        pressed_ = true;
    } else {
        pressed_ = false;
    }
}

void ROButton::onMove(int button, int shift, float x, float y)
{
    const QPointer<ROButton> self(this);
    emit MouseMove(button, shift, x, y);
    if (!self)
        return;
    // Both edges count: a point on the right or bottom edge is inside.
    const bool inside =
        x >= 0 && x <= twips::fromPixels(width()) && y >= 0 && y <= twips::fromPixels(height());
    if (inside) {
        if (!hover_) {
            PrintB(kHover);
            hover_ = true;
        }
        mousecapture::SetCapture(this);
    } else {
        PrintB(kNormal);
        hover_ = false;
        mousecapture::ReleaseCapture();
    }
}

void ROButton::onRelease(int button, int shift, float x, float y)
{
    const QPointer<ROButton> self(this);
    emit MouseUp(button, shift, x, y);
    if (!self)
        return;
    hover_ = false;
    PrintB(kNormal);
}

void ROButton::onClick()
{
    // The platform's click of the surface comes after the release.
    clickStep();
}

void ROButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        clickStep();
        return;
    }
    Control::keyPressEvent(event);
}

void ROButton::clickStep()
{
    if (pressed_)
        emit Click();
}
