#pragma once

#include <optional>

#include <QUrl>

#include "platform/flashcontrol.h"

class FlashMoviePage;
class FlashRequestFilter;
class QWebEngineProfile;
class QWebEngineView;

// The Flash control of this platform: the Flash emulator Ruffle, running on a
// local page in a web view that fills the control. The movie gets nothing of
// the program: no object of ours is exposed to the page, the page reads only
// its own files and the chosen movie, and it keeps nothing on disk. A file
// that is missing, unreadable or no Flash movie leaves the control empty.
class ShockwaveFlash : public FlashControl {
    Q_OBJECT

public:
    // emulatorFolder holds Ruffle's files and the control's page.
    ShockwaveFlash(QWidget* parent, const QString& name, FlashSettings settings,
                   const QString& emulatorFolder);
    ~ShockwaveFlash() override;

    void Play() override;
    void Stop() override;

    // Makes controls that find the emulator in the folder.
    static FlashControlMaker maker(const QString& emulatorFolder);

protected:
    void loadMovie(const QString& path) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestPlaying(bool playing);

    FlashSettings settings_;
    FlashRequestFilter* filter_;
    QWebEngineProfile* profile_;
    FlashMoviePage* page_;
    QWebEngineView* view_;
    // The page showing the current movie, empty before the first one, and
    // what was last asked of it: nothing yet, play or stop.
    QUrl pageUrl_;
    std::optional<bool> playing_;
};
