#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QList>
#include <QPair>

#include "platform/mediacontrol.h"

struct mpv_event;
struct mpv_handle;
class QTimer;
class QWidget;
class VideoWindow;

// The media control of this platform: libmpv plays the files, recognising
// each by its content. "Open" returns once the file is loaded and its length
// known, or once it has failed; a file that is no medium, or is gone, leaves
// nothing open. At the end of a file the medium stays open and its position
// equals its length. A video shows in a window of its own, which the user may
// close; the sound goes on. Only files on this machine are played, and none
// of the user's own mpv settings, scripts or fetchers take part. Without a
// sound device a file plays silently and its times count all the same.
class MMControl : public MediaControl {
    Q_OBJECT

public:
    // Settings of the engine, name and value, applied after ours: the tests
    // give "ao" "null" and "vo" "null".
    using EngineOptions = QList<QPair<QByteArray, QByteArray>>;

    explicit MMControl(QObject* parent = nullptr, const EngineOptions& options = {});
    ~MMControl() override;

    // Loads the engine's library, if no control has yet; a control made after
    // needs no more than a moment. Safe on any thread.
    static void LoadEngine();

    std::int32_t Length() const override;
    std::int32_t Position() const override;

    // The window a video shows in, hidden while none plays; null where the
    // engine opens a window of its own (no X11 display).
    QWidget* videoWindow() const;

protected:
    void carryOut(const QString& command) override;
    void updateIntervalChanged() override;

private:
    void open();
    bool waitUntilLoaded();
    void close();
    void waitUntilIdle();
    void setPaused(bool paused);
    void processEvents();
    void fitVideoWindow();
    double seconds(const char* property) const;

    mpv_handle* mpv_ = nullptr;
    bool open_ = false;
    // The video window of the open file has been sized to its picture.
    bool videoPlaced_ = false;
    QTimer* status_;
    std::unique_ptr<VideoWindow> video_;
};
