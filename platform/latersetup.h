#pragma once

#include <functional>
#include <thread>

#include <QObject>

class QWidget;

// A set-up that waits for a window's first paint, so that the window is on
// screen before the libraries the set-up loads. The part that may run on any
// thread (`prepare`) runs in the background; the rest (`finish`) runs on this
// object's thread once the preparation has ended. Whoever needs the set-up
// sooner calls `setUp`, which waits for a preparation under way.
class LaterSetUp : public QObject {
    Q_OBJECT

public:
    LaterSetUp(std::function<void()> prepare, std::function<void()> finish,
               QObject* parent = nullptr);
    // Waits for a preparation still running.
    ~LaterSetUp() override;

    // Starts the set-up once `window` has been painted for the first time.
    void afterFirstPaint(QWidget& window);
    // Starts the preparation in the background; the set-up finishes when it ends.
    void start();
    // Sets everything up now, waiting for a preparation under way.
    void setUp();
    bool isDone() const { return done_; }

signals:
    void ready();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> prepare_;
    std::function<void()> finish_;
    std::thread preparing_;
    bool done_ = false;
};
