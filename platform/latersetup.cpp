#include "platform/latersetup.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

LaterSetUp::LaterSetUp(std::function<void()> prepare, std::function<void()> finish, QObject* parent)
    : QObject(parent), prepare_(std::move(prepare)), finish_(std::move(finish))
{
}

LaterSetUp::~LaterSetUp()
{
    if (preparing_.joinable())
        preparing_.join();
}

void LaterSetUp::afterFirstPaint(QWidget& window)
{
    window.installEventFilter(this);
}

bool LaterSetUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint is handled before its frame reaches the screen; the
        // set-up starts after that.
        QTimer::singleShot(0, this, &LaterSetUp::start);
    }
    return false;
}

void LaterSetUp::start()
{
    if (done_ || preparing_.joinable())
        return;
    preparing_ = std::thread([this] {
        prepare_();
        QMetaObject::invokeMethod(this, &LaterSetUp::setUp, Qt::QueuedConnection);
    });
}

void LaterSetUp::setUp()
{
    if (done_)
        return;
    if (preparing_.joinable())
        preparing_.join();
    else
        prepare_();
    finish_();
    done_ = true;
    emit ready();
}
