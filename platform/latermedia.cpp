#include "platform/latermedia.h"

#include <utility>

LaterMediaControl::LaterMediaControl(std::function<void()> prepare, Make make, QObject* parent)
    : MediaControl(parent), make_(std::move(make)),
      setUp_(std::move(prepare), [this] { makePlayer(); })
{
    connect(&setUp_, &LaterSetUp::ready, this, &LaterMediaControl::ready);
}

void LaterMediaControl::setUpAfterFirstPaint(QWidget& window)
{
    setUp_.afterFirstPaint(window);
}

void LaterMediaControl::startSetUp()
{
    setUp_.start();
}

void LaterMediaControl::setUp()
{
    setUp_.setUp();
}

void LaterMediaControl::makePlayer()
{
    player_ = make_();
    player_->setUpdateInterval(UpdateInterval());
    connect(player_.get(), &MediaControl::StatusUpdate, this, &MediaControl::StatusUpdate);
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
