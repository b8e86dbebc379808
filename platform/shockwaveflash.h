#pragma once

#include <optional>

#include <QString>
#include <QUrl>

#include "platform/flashcontrol.h"

class FlashMoviePage;
class FlashRequestFilter;
class QWebEngineProfile;
class QWebEngineView;

// The files the control's page may read: the page itself, the emulator's
// files in the folder beside it, and the one movie being shown. Every other
// file and every remote address is refused, so a movie's scripts reach
// nothing the user did not pick. Apart from the web view, so that tests and
// a fuzz target reach the gate and the page's address without one.
class FlashFiles {
public:
    explicit FlashFiles(const QString& emulatorFolder);

    const QString& pagePath() const { return pagePath_; }
    const QString& movie() const { return movie_; }
    // The movie now shown; an empty path for none.
    void setMovie(const QString& path);

    bool allows(const QUrl& url) const;
    bool isPage(const QUrl& url) const;
    // The page showing the current movie as the settings say, with no
    // request to play or stop yet.
    QUrl pageUrl(const FlashSettings& settings) const;

private:
    QString folder_;
    QString pagePath_;
    QString movie_;
};

// Whether the file is a regular file that can be read and begins as every
// Flash movie does: "FWS", or "CWS" and "ZWS" for the compressed kinds.
// Nothing else goes near the emulator.
bool isFlashMovieFile(const QString& path);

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
    // A stop that comes before the movie's first frame is on screen takes
    // effect once it is, so that a paused movie shows a picture.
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
