#pragma once

#include <cstdint>

#include <QObject>
#include <QString>

// A multimedia control as the music player drives it: name a file, send it
// command words, read the length of the open medium and the position in it,
// and hear its status notification every UpdateInterval milliseconds. What
// plays the medium lies behind this class. A command that fails is no error:
// the control goes on as before, reporting a length and position of 0 while
// nothing is open.
class MediaControl : public QObject {
    Q_OBJECT

public:
    explicit MediaControl(QObject* parent = nullptr);

    // The last command word sent.
    const QString& Command() const { return command_; }
    // Carries out a command word: "Open" opens FileName and stands at its
    // start, "play" plays from where the medium stands, "pause" and "Stop"
    // halt it where it is, "Close" closes the device and the file. Words are
    // matched without regard to case; others are ignored.
    void setCommand(const QString& command);
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // Empty: "Open" chooses the device from the file itself.
    const QString& DeviceType() const { return deviceType_; }
    void setDeviceType(const QString& deviceType) { deviceType_ = deviceType; }

    // Milliseconds; 0 while nothing is open.
    virtual std::int32_t Length() const = 0;
    virtual std::int32_t Position() const = 0;

    // 0: no status notifications.
    int UpdateInterval() const { return updateInterval_; }
    void setUpdateInterval(int milliseconds);

signals:
    // Raised every UpdateInterval milliseconds, on the thread of the window
    // that owns the control.
    void StatusUpdate();

protected:
    virtual void carryOut(const QString& command) = 0;
    virtual void updateIntervalChanged() {}

private:
    QString command_;
    QString fileName_;
    QString deviceType_;
    int updateInterval_ = 0;
};
