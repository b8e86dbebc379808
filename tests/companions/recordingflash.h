#pragma once

#include <QString>
#include <QStringList>

#include "platform/flashcontrol.h"

// A Flash control that plays nothing and writes down every call, in one log
// shared by all the controls a test makes.
class RecordingFlash : public FlashControl {
public:
    RecordingFlash(QWidget* parent, const QString& name, QStringList& calls)
        : FlashControl(parent, name), calls_(calls)
    {
    }

    void Play() override { calls_ << QStringLiteral("Play"); }
    void Stop() override { calls_ << QStringLiteral("Stop"); }

    static FlashControlMaker maker(QStringList& calls)
    {
        return [&calls](QWidget* parent, const QString& name, const FlashSettings&) {
            return new RecordingFlash(parent, name, calls);
        };
    }

protected:
    void loadMovie(const QString& path) override { calls_ << QStringLiteral("Movie=") + path; }

private:
    QStringList& calls_;
};
