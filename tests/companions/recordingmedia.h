#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "platform/mediacontrol.h"

// A media control that plays nothing: it writes down every command word
// ("Open" with the file it opens), reports the length and position the test
// sets, and raises its status notification only when the test says so.
class RecordingMedia : public MediaControl {
public:
    QStringList calls;
    std::int32_t length = 0;
    std::int32_t position = 0;

    std::int32_t Length() const override { return length; }
    std::int32_t Position() const override { return position; }
    void notify() { emit StatusUpdate(); }

protected:
    void carryOut(const QString& command) override
    {
        calls << (command == QLatin1String("Open") ? command + ' ' + FileName() : command);
    }
};
