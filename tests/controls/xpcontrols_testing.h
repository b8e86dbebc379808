#pragma once

#include <functional>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include "platform/control.h"
#include "platform/pointer.h"

// Puts the pointer where a test wants it for as long as the object lives.
class PointerAt {
public:
    explicit PointerAt(std::function<QPoint()> where) { pointer::overrideSource(std::move(where)); }
    // A point in `widget`'s client pixels.
    PointerAt(const QWidget& widget, QPoint at)
        : PointerAt([&widget, at] { return widget.mapToGlobal(at); })
    {
    }
    ~PointerAt() { pointer::restoreSource(); }
    PointerAt(const PointerAt&) = delete;
    PointerAt& operator=(const PointerAt&) = delete;
};

// Delivers one mouse event straight to `widget`, with any mask of held buttons.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

inline void moveTo(QWidget& widget, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// The designed events of a control as lines of text, in the order raised.
inline void logMouseEvents(Control& control, QStringList& log)
{
    const auto line = [&log](const char* name) {
        return [&log, name](int button, int shift, float x, float y) {
            log << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(QLatin1String(name))
                       .arg(button)
                       .arg(shift)
                       .arg(x)
                       .arg(y);
        };
    };
    QObject::connect(&control, &Control::MouseDown, line("down"));
    QObject::connect(&control, &Control::MouseMove, line("move"));
    QObject::connect(&control, &Control::MouseUp, line("up"));
    QObject::connect(&control, &Control::Click, [&log] { log << QStringLiteral("click"); });
    QObject::connect(&control, &Control::DblClick, [&log] { log << QStringLiteral("dblclick"); });
}
