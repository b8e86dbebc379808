#include "platform/control.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>

#include "platform/twips.h"

Control::Control(QWidget* parent, Layer layer) : QWidget(parent), layer_(layer)
{
    if (layer_ == Layer::Windowless && parent) {
        for (QObject* sibling : parent->children()) {
            auto* control = qobject_cast<Control*>(sibling);
            if (control && control != this && !control->isWindowless()) {
                stackUnder(control);
                break;
            }
        }
    }
    applyGeometry();
}

int Control::buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int Control::shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

QPointF Control::toScale(QPointF pixels) const
{
    return scale_ == Scale::Pixels ? pixels : pixels * twips::PerPixel;
}

void Control::setLeft(float value)
{
    left_ = value;
    placed_ = true;
    applyGeometry();
}

void Control::setTop(float value)
{
    top_ = value;
    placed_ = true;
    applyGeometry();
}

void Control::setWidth(float value)
{
    width_ = value;
    applyGeometry();
}

void Control::setHeight(float value)
{
    height_ = value;
    applyGeometry();
}

void Control::Move(float left, float top)
{
    left_ = left;
    top_ = top;
    placed_ = true;
    applyGeometry();
}

void Control::Move(float left, float top, float width, float height)
{
    width_ = width;
    height_ = height;
    Move(left, top);
}

void Control::applyGeometry()
{
    const QSize size(std::max(0, twips::toPixels(width_)), std::max(0, twips::toPixels(height_)));
    const QPoint place(twips::toPixels(left_), twips::toPixels(top_));
    if (isWindow()) {
        applyWindowSize(size);
        // A window nobody placed stays where the window manager puts it.
        if (placed_)
            move(place);
        return;
    }
    auto* container = qobject_cast<Control*>(parentWidget());
    const QPoint origin = container ? container->clientOrigin() : QPoint();
    setGeometry(QRect(place + origin, size));
    geometryApplied();
}

void Control::connectNotify(const QMetaMethod& signal)
{
    // Like the designed controls, one that handles MouseMove hears the pointer
    // pass over it without a button held.
    if (signal == QMetaMethod::fromSignal(&Control::MouseMove))
        setMouseTracking(true);
    QWidget::connectNotify(signal);
}

void Control::onPress(int button, int shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
}

void Control::onMove(int button, int shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
}

void Control::onRelease(int button, int shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

void Control::onClick()
{
    emit Click();
}

void Control::onDoubleClick(int button, int, float, float)
{
    if (button == 1)
        emit DblClick();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = toScale(event->position());
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    onPress(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
            float(at.y()));
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = toScale(event->position());
    onMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
           float(at.y()));
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF at = toScale(event->position());
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    // A MouseUp handler may close the window and delete the control with it.
    const QPointer<Control> self(this);
    onRelease(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
              float(at.y()));
    if (click && self)
        onClick();
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (doubleClickAsTwoClicks_) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    // The first click of the pair has raised its events already; the second
    // press raises only what onDoubleClick makes of it.
    pressed_ = false;
    const QPointF at = toScale(event->position());
    onDoubleClick(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                  float(at.y()));
}
