#include "platform/mousecapture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace mousecapture {
namespace {

// Watches the holder and its window for the moments the capture must end.
class CaptureWatch : public QObject {
public:
    using QObject::QObject;

    void follow(QWidget* widget)
    {
        forget();
        holder_ = widget;
        window_ = widget->window();
        holder_->installEventFilter(this);
        if (window_ != holder_)
            window_->installEventFilter(this);
    }

    void forget()
    {
        if (holder_)
            holder_->removeEventFilter(this);
        if (window_)
            window_->removeEventFilter(this);
        holder_ = nullptr;
        window_ = nullptr;
    }

    QWidget* holder() const { return holder_; }

    // Ends the grab while the widget still exists; a widget that is already
    // gone took its grab with it.
    void release()
    {
        QWidget* widget = holder_;
        forget();
        if (widget && QWidget::mouseGrabber() == widget)
            widget->releaseMouse();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            release();
            break;
        case QEvent::EnabledChange:
            if (holder_ && !holder_->isEnabled())
                release();
            break;
        case QEvent::WindowBlocked:
            // A modal window must get the mouse it needs to be answered.
            release();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> holder_;
    QPointer<QWidget> window_;
};

// Lives with the application, so it never outlasts the widgets it watches.
CaptureWatch& watch()
{
    static QPointer<CaptureWatch> instance;
    if (!instance)
        instance = new CaptureWatch(QCoreApplication::instance());
    return *instance;
}

} // namespace

void SetCapture(QWidget* widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return;
    if (watch().holder() == widget && QWidget::mouseGrabber() == widget)
        return;
    watch().follow(widget);
    widget->grabMouse();
}

void ReleaseCapture()
{
    if (QCoreApplication::instance())
        watch().release();
}

QWidget* GetCapture()
{
    if (!QCoreApplication::instance())
        return nullptr;
    QWidget* widget = watch().holder();
    return widget && QWidget::mouseGrabber() == widget ? widget : nullptr;
}

} // namespace mousecapture
