#include "platform/pointer.h"

#include <QCursor>
#include <QWidget>

namespace pointer {
namespace {

std::function<QPoint()>& source()
{
    static std::function<QPoint()> replacement;
    return replacement;
}

} // namespace

QPoint GetCursorPos()
{
    return source() ? source()() : QCursor::pos();
}

QPoint ScreenToClient(const QWidget& widget, QPoint screen)
{
    return widget.mapFromGlobal(screen);
}

void overrideSource(std::function<QPoint()> replacement)
{
    source() = std::move(replacement);
}

void restoreSource()
{
    source() = nullptr;
}

} // namespace pointer
