#include "platform/vscroll.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int MinValue = 0;
constexpr int MaxValue = 100;
// Shorter thumbs are hard to catch with the pointer.
constexpr int MinThumb = 8;
// A held arrow or track waits a moment before it repeats, as everywhere else.
constexpr int FirstRepeatMs = 350;
constexpr int RepeatMs = 50;
// One notch of the wheel.
constexpr int WheelNotch = 120;
// A thumb a tenth of the track until the program says how much is in view.
constexpr double StartShare = 10.0;

const QColor TrackFace(0xF3, 0xF4, 0xF7);
const QColor TrackEdge(0xE1, 0xE4, 0xEA);
const QColor Edge(0x93, 0xA6, 0xCB);
const QColor ArrowEdge(0xB5, 0xC2, 0xD9);
const QColor Glyph(0x4A, 0x5F, 0x86);

QColor between(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A rounded face shaded from light to dark across (horizontal) or down
// (vertical), with its edge. The shade changes in one direction only, so the
// face is laid a solid strip of one pixel at a time: a gradient brush hands
// its lines to threads Qt starts for them, at the first showing of every bar.
void paintRounded(QPainter& painter, const QRectF& box, double radius, const QColor& edge,
                  const QColor& light, const QColor& dark, Qt::Orientation shading)
{
    const bool across = shading == Qt::Horizontal;
    const double start = across ? box.left() : box.top();
    const double length = across ? box.width() : box.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int at = int(std::floor(start)); at < int(std::ceil(start + length)); ++at) {
        painter.setBrush(between(light, dark, std::clamp((at + 0.5 - start) / length, 0.0, 1.0)));
        painter.setClipRect(across ? QRectF(at, box.top() - 1, 1, box.height() + 2)
                                   : QRectF(box.left() - 1, at, box.width() + 2, 1));
        painter.drawRoundedRect(box, radius, radius);
    }
    painter.restore();
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, radius, radius);
}

void paintArrow(QPainter& painter, const QRect& box, bool up, bool pressed)
{
    if (box.isEmpty())
        return;
    const QRectF face = QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5);
    paintRounded(painter, face, 2, ArrowEdge, pressed ? QColor(0xD3, 0xDD, 0xEF) : Qt::white,
                 pressed ? QColor(0xC2, 0xD0, 0xEA) : QColor(0xE4, 0xEA, 0xF4), Qt::Vertical);
    const QPointF centre = face.center();
    const double half = 3.5;
    const double rise = up ? -2 : 2;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - half, centre.y() - rise);
    chevron.lineTo(centre.x() + half, centre.y() - rise);
    chevron.lineTo(centre.x(), centre.y() + rise);
    chevron.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Glyph);
    painter.drawPath(chevron);
}

} // namespace

VScroll::VScroll(QWidget* parent, const QString& name)
    : Control(parent), share_(StartShare), repeat_(new QTimer(this))
{
    setObjectName(name);
    // Clicking the bar gives it the focus, which a window may watch for
    // (GotFocus).
    setFocusPolicy(Qt::ClickFocus);
    connect(repeat_, &QTimer::timeout, this, [this] {
        repeat_->setInterval(RepeatMs);
        step();
    });
    if (parent)
        parent->installEventFilter(this);
}

std::int16_t VScroll::ScrollValue() const
{
    return value_;
}

void VScroll::setScrollValue(std::int16_t value)
{
    value_ = static_cast<std::int16_t>(std::clamp<int>(value, MinValue, MaxValue));
    update();
    emit ScrollChange();
}

const QString& VScroll::ThumbPercent() const
{
    return thumbPercent_;
}

void VScroll::setThumbPercent(const QString& percent)
{
    thumbPercent_ = percent;
    bool ok = false;
    const double share = percent.trimmed().toDouble(&ok);
    if (ok && std::isfinite(share) && share > 0) {
        share_ = share;
        update();
    }
}

QRect VScroll::upArrow() const
{
    return {0, 0, width(), std::min(width(), height() / 2)};
}

QRect VScroll::downArrow() const
{
    const int side = std::min(width(), height() / 2);
    return {0, height() - side, width(), side};
}

QRect VScroll::track() const
{
    const int top = upArrow().bottom() + 1;
    return {0, top, width(), downArrow().top() - top};
}

int VScroll::thumbLength() const
{
    const int room = track().height();
    if (room < MinThumb)
        return 0;
    const auto wanted = static_cast<int>(std::lround(room * std::min(share_, 100.0) / 100.0));
    return std::clamp(wanted, MinThumb, room);
}

QRect VScroll::thumb() const
{
    const QRect rail = track();
    const int length = thumbLength();
    if (length == 0)
        return {};
    const int travel = rail.height() - length;
    const auto offset = static_cast<int>(std::lround(travel * value_ / double(MaxValue)));
    return {0, rail.top() + offset, width(), length};
}

int VScroll::pageStep() const
{
    // A page moves the content by the height of the viewport: the share in
    // view against the share out of view, in steps of the bar.
    if (share_ >= 100.0)
        return MaxValue;
    const auto page = static_cast<int>(std::lround(share_ * MaxValue / (100.0 - share_)));
    return std::clamp(page, 1, MaxValue);
}

VScroll::Region VScroll::regionAt(QPoint at) const
{
    if (upArrow().contains(at))
        return Region::UpArrow;
    if (downArrow().contains(at))
        return Region::DownArrow;
    const QRect knob = thumb();
    if (knob.isEmpty() || !track().contains(at))
        return Region::None;
    if (at.y() < knob.top())
        return Region::PageUp;
    if (at.y() > knob.bottom())
        return Region::PageDown;
    return Region::Thumb;
}

void VScroll::moveTo(int value)
{
    const auto clamped = static_cast<std::int16_t>(std::clamp(value, MinValue, MaxValue));
    if (clamped == value_)
        return;
    value_ = clamped;
    update();
    emit ScrollChange();
}

void VScroll::step()
{
    switch (pressed_) {
    case Region::UpArrow:
        moveTo(value_ - 1);
        break;
    case Region::DownArrow:
        moveTo(value_ + 1);
        break;
    // The track pages on until the thumb has come under the pointer.
    case Region::PageUp:
        if (pointer_.y() < thumb().top())
            moveTo(value_ - pageStep());
        break;
    case Region::PageDown:
        if (pointer_.y() > thumb().bottom())
            moveTo(value_ + pageStep());
        break;
    case Region::Thumb:
    case Region::None:
        break;
    }
}

void VScroll::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || pressed_ != Region::None)
        return;
    pointer_ = event->position().toPoint();
    pressed_ = regionAt(pointer_);
    if (pressed_ == Region::Thumb) {
        grip_ = pointer_.y() - thumb().top();
    } else if (pressed_ != Region::None) {
        step();
        repeat_->start(FirstRepeatMs);
    }
    update();
}

void VScroll::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    pointer_ = event->position().toPoint();
    if (pressed_ != Region::Thumb)
        return;
    const int travel = track().height() - thumbLength();
    if (travel <= 0)
        return;
    const int offset = pointer_.y() - grip_ - track().top();
    moveTo(static_cast<int>(std::lround(offset * double(MaxValue) / travel)));
}

void VScroll::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = Region::None;
    repeat_->stop();
    update();
}

void VScroll::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Quick clicks on an arrow are steps each, not a double click.
    mousePressEvent(event);
}

void VScroll::hideEvent(QHideEvent* event)
{
    // A bar hidden under a held button never hears the release.
    pressed_ = Region::None;
    repeat_->stop();
    Control::hideEvent(event);
}

void VScroll::focusInEvent(QFocusEvent* event)
{
    Control::focusInEvent(event);
    emit GotFocus();
}

void VScroll::wheelEvent(QWheelEvent* event)
{
    turnWheel(event);
}

bool VScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Wheel && isVisible() && isEnabled()) {
        turnWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return Control::eventFilter(watched, event);
}

void VScroll::turnWheel(QWheelEvent* event)
{
    event->accept();
    // A notch moves about three lines of a viewport of some twenty.
    const int notchStep = std::max(1, static_cast<int>(std::lround(pageStep() / 7.0)));
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / WheelNotch;
    wheelRest_ -= notches * WheelNotch;
    if (notches != 0)
        moveTo(value_ - notches * notchStep);
}

void VScroll::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), TrackFace);
    painter.fillRect(0, 0, 1, height(), TrackEdge);
    painter.setRenderHint(QPainter::Antialiasing);
    paintArrow(painter, upArrow(), true, pressed_ == Region::UpArrow);
    paintArrow(painter, downArrow(), false, pressed_ == Region::DownArrow);

    const QRect knob = thumb();
    if (knob.isEmpty() || !isEnabled())
        return;
    const bool held = pressed_ == Region::Thumb;
    const QRectF face = QRectF(knob).adjusted(1.5, 0.5, -1.5, -0.5);
    paintRounded(painter, face, 3, Edge, held ? QColor(0xDC, 0xE4, 0xF5) : QColor(0xEE, 0xF2, 0xFB),
                 held ? QColor(0xBC, 0xCB, 0xE8) : QColor(0xD3, 0xDD, 0xF1), Qt::Horizontal);
    // Three grip lines in the middle, where the thumb is long enough for them.
    if (knob.height() >= 14) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int middle = knob.center().y();
        for (int line = -2; line <= 2; line += 2) {
            painter.setPen(Edge);
            painter.drawLine(knob.left() + 5, middle + line, knob.right() - 5, middle + line);
            painter.setPen(Qt::white);
            painter.drawLine(knob.left() + 5, middle + line + 1, knob.right() - 5,
                             middle + line + 1);
        }
    }
}
