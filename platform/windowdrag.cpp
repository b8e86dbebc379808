#include "platform/windowdrag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the pointer by hand: every move of the pointer anywhere in the
// program moves the window by as much, until the left button comes up. It
// belongs to the application, so a drag the program ends in is not leaked.
class ManualDrag : public QObject {
public:
    explicit ManualDrag(QWidget* window)
        : QObject(qApp), window_(window),
          offset_(QCursor::pos() - window->frameGeometry().topLeft())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (window_ && (move->buttons() & Qt::LeftButton))
                window_->move(move->globalPosition().toPoint() - offset_);
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPoint offset_;
};

} // namespace

void DragWindow(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    // On X11 the system move is announced even with no window manager to carry
    // it out, and it takes the pointer away: the window would stay put.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove())
            return;
    }
    new ManualDrag(window);
}
