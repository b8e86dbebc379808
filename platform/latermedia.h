#pragma once

#include <functional>
#include <memory>

#include "platform/latersetup.h"
#include "platform/mediacontrol.h"

class QWidget;

// A media control whose player is set up after the window it serves is first
// painted, so that the window is on screen before the player's libraries are
// loaded. The part of the set-up that may run on any thread (`prepare`) runs
// in the background; the player itself is made on this object's thread. A
// command that comes before the player is ready waits for it, and then goes
// to it with the file name, device type and update interval given so far;
// until then nothing is open, and the length and position are 0.
class LaterMediaControl : public MediaControl {
    Q_OBJECT

public:
    using Make = std::function<std::unique_ptr<MediaControl>()>;

    // A preparation still running when the control goes is waited for.
    LaterMediaControl(std::function<void()> prepare, Make make, QObject* parent = nullptr);

    // Starts the set-up once `window` has been painted for the first time.
    void setUpAfterFirstPaint(QWidget& window);
    // Starts the preparation in the background; the player is made when it ends.
    void startSetUp();
    // Sets the player up now, waiting for a preparation under way.
    void setUp();

    // Null until the player is set up.
    MediaControl* player() const { return player_.get(); }

    std::int32_t Length() const override;
    std::int32_t Position() const override;

signals:
    void ready();

protected:
    void carryOut(const QString& command) override;
    void updateIntervalChanged() override;

private:
    void makePlayer();

    Make make_;
    std::unique_ptr<MediaControl> player_;
    LaterSetUp setUp_;
};
