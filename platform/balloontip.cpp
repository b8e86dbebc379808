/*
 * Draws a balloon tooltip as a shaped, frameless top-level widget owned by its target. An event
 * filter on the target tracks the pointer: moving within the tool's rectangle starts a single-shot
 * rest timer whose timeout runs popUp, while leaving, pressing, scrolling, hiding or disabling
 * runs popDown. popUp lays out the text, picks a side of the tool and paints the whole balloon
 * into face_, which paintEvent only copies.
 */
#include "platform/balloontip.h"

#include <algorithm>

#include <QApplication>
#include <QBitmap>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

#include "platform/colors.h"
#include "platform/fonts.h"

namespace {

// The balloon's proportions, in pixels.
constexpr int kPaddingX = 8;
// Padding surrounds the text inside the body; the tail adds kTailHeight above or below it, and
// kRadius also keeps the tail clear of the rounded corners.
constexpr int kPaddingY = 6;
constexpr qreal kRadius = 6;
constexpr int kTailHeight = 12;
constexpr int kTailWidth = 12;

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

} // namespace

BalloonTip::BalloonTip(QWidget* target)
    : QWidget(target, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      target_(target), bkColor_(colors::InfoBackground), textColor_(colors::InfoText)
{
    // With WindowDoesNotAcceptFocus as well, showing the balloon takes no focus from the window
    // under the pointer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(fonts::defaultFont());
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    connect(&restTimer_, &QTimer::timeout, this, &BalloonTip::popUp);
    target_->installEventFilter(this);
}

void BalloonTip::setTool(const QString& text, const QRect& rect)
{
    text_ = text;
    toolRect_ = rect;
    if (isVisible()) {
        // A balloon on show follows its text, or goes with it.
        if (text_.isEmpty() || !toolRect_.contains(pointer_))
            popDown();
        else
            popUp();
    }
}

void BalloonTip::setMaxTipWidth(int pixels)
{
    maxTipWidth_ = pixels;
}

void BalloonTip::setTipBkColor(std::uint32_t colour)
{
    bkColor_ = colour;
}

void BalloonTip::setTipTextColor(std::uint32_t colour)
{
    textColor_ = colour;
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Enter:
            pointerOver_ = true;
            pointerAt(static_cast<QEnterEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            pointerOver_ = true;
            pointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            pointerOver_ = false;
            popDown();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Hide:
            popDown();
            break;
        case QEvent::EnabledChange:
            if (!target_->isEnabled())
                popDown();
            break;
        default:
            break;
        }
    }
    // The filter never consumes an event, so the target still gets every one.
    return QWidget::eventFilter(watched, event);
}

void BalloonTip::pointerAt(QPoint position)
{
    pointer_ = position;
    // While hidden, each move restarts the timer, so the balloon appears only after the pointer
    // stops for the whole delay; outside the tool it goes at once.
    if (!toolRect_.contains(position)) {
        popDown();
        return;
    }
    // The pointer has to rest before the balloon shows; once shown, it stays
    // while the pointer wanders within the tool.
    if (!isVisible())
        restTimer_.start();
}

void BalloonTip::popDown()
{
    restTimer_.stop();
    hide();
}

void BalloonTip::popUp()
{
    if (text_.isEmpty() || !pointerOver_ || !toolRect_.contains(pointer_) ||
        !target_->isVisible() || !target_->isEnabled()) {
        return;
    }

    const QFontMetrics metrics(font());
    const int flags = kTextFlags | (maxTipWidth_ > 0 ? Qt::TextWordWrap : 0);
    const int wrapWidth = maxTipWidth_ > 0 ? maxTipWidth_ : QWIDGETSIZE_MAX / 2;
    const QRect textBox =
        metrics.boundingRect(QRect(0, 0, wrapWidth, QWIDGETSIZE_MAX / 2), flags, text_);
    // Text of 100 by 16 pixels gives a 116 by 28 body and a 116 by 40 balloon.
    const int bodyWidth = textBox.width() + 2 * kPaddingX;
    const int bodyHeight = textBox.height() + 2 * kPaddingY;
    const QSize balloon(bodyWidth, bodyHeight + kTailHeight);

    // Centred under the tool, its tail pointing up at the tool; above the
    // tool, pointing down, where the screen has no room below.
    const QRect screen = (target_->screen() ? target_->screen() : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    const int toolMiddle = toolRect_.left() + toolRect_.width() / 2;
    // QRect::bottom is the last row inside, so bottom()+1 is the first row under the tool;
    // screen.bottom()+1 below is likewise the first row past the screen.
    QPoint anchor = target_->mapToGlobal(QPoint(toolMiddle, toolRect_.bottom() + 1));
    const bool below = anchor.y() + balloon.height() <= screen.bottom() + 1;
    if (!below)
        anchor = target_->mapToGlobal(QPoint(toolMiddle, toolRect_.top()));
    // The max keeps the upper bound at least screen.left, so a body wider than the screen starts
    // at its left edge rather than giving clamp an empty range.
    const int left = std::clamp(anchor.x() - bodyWidth / 2, screen.left(),
                                std::max(screen.left(), screen.right() + 1 - bodyWidth));
    const int top = below ? anchor.y() : anchor.y() - balloon.height();

    // The tail leans away from the nearer end of the body.
    const qreal tip = std::clamp<qreal>(anchor.x() - left, kRadius, bodyWidth - kRadius);
    // With a body 116 wide and the tip at 110, 110 plus 12 passes 110, so the tail leans 12 to the
    // left.
    const qreal lean = tip + kTailWidth <= bodyWidth - kRadius ? kTailWidth : -kTailWidth;
    const qreal bodyTop = below ? kTailHeight : 0;
    QPainterPath outline;
    // Half-pixel offsets put the one-pixel pen on pixel centres, keeping the border sharp and
    // inside the image.
    outline.addRoundedRect(QRectF(0.5, bodyTop + 0.5, bodyWidth - 1, bodyHeight - 1), kRadius,
                           kRadius);
    QPainterPath tail;
    const qreal apexY = below ? 0.5 : balloon.height() - 0.5;
    // The tail's base reaches 2.5 pixels into the body, so it overlaps the border and the union
    // merges the two outlines into one.
    const qreal baseY = below ? bodyTop + 2.5 : bodyHeight - 2.5;
    tail.moveTo(tip + 0.5, apexY);
    tail.lineTo(tip + 0.5, baseY);
    tail.lineTo(tip + lean + 0.5, baseY);
    tail.closeSubpath();
    outline = outline.united(tail);

    face_ = QImage(balloon, QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::transparent);
    QPainter painter(&face_);
    painter.setPen(colors::toQColor(colors::WindowFrame));
    painter.setBrush(colors::toQColor(bkColor_));
    painter.drawPath(outline);
    painter.setPen(colors::toQColor(textColor_));
    painter.setFont(font());
    painter.drawText(QRect(QPoint(kPaddingX, int(bodyTop) + kPaddingY), textBox.size()), flags,
                     text_);
    painter.end();

    setFixedSize(balloon);
    // Only the image's opaque pixels belong to the window, so the corners and the space beside the
    // tail show what lies behind.
    setMask(QBitmap::fromImage(face_.createAlphaMask()));
    move(left, top);
    show();
    raise();
    update();
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, face_);
}

void BalloonTip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    popDown();
}
