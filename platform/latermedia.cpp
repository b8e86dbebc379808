#include "platform/latermedia.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

LaterMediaControl::LaterMediaControl(std::function<void()> prepare, Make make, QObject* parent)
    : MediaControl(parent), prepare_(std::move(prepare)), make_(std::move(make))
{
}

LaterMediaControl::~LaterMediaControl()
{
    if (preparing_.joinable())
        preparing_.join();
}

void LaterMediaControl::setUpAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(this);
}

bool LaterMediaControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint is handled before its frame reaches the screen; the
        // set-up starts after that.
        QTimer::singleShot(0, this, &LaterMediaControl::startSetUp);
    }
    return false;
}

void LaterMediaControl::startSetUp()
{
    if (player_ || prepared_ || preparing_.joinable())
        return;
    preparing_ = std::thread([this] {
        prepare_();
        QMetaObject::invokeMethod(this, &LaterMediaControl::setUp, Qt::QueuedConnection);
    });
}

void LaterMediaControl::setUp()
{
    if (player_)
        return;
    if (preparing_.joinable())
        preparing_.join();
    else if (!prepared_)
        prepare_();
    prepared_ = true;
    player_ = make_();
    player_->setUpdateInterval(UpdateInterval());
    connect(player_.get(), &MediaControl::StatusUpdate, this, &MediaControl::StatusUpdate);
    emit ready();
}

std::int32_t LaterMediaControl::Length() const
{
    return player_ ? player_->Length() : 0;
}

std::int32_t LaterMediaControl::Position() const
{
    return player_ ? player_->Position() : 0;
}

void LaterMediaControl::carryOut(const QString& command)
{
    setUp();
    player_->setFileName(FileName());
    player_->setDeviceType(DeviceType());
    player_->setCommand(command);
}

void LaterMediaControl::updateIntervalChanged()
{
    if (player_)
        player_->setUpdateInterval(UpdateInterval());
}
