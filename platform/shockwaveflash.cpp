#include "platform/shockwaveflash.h"

#include <utility>

#include <QMutex>
#include <QMutexLocker>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/flashfiles.h"

// Refuses every request of the page but those for its own files and the
// movie. The web engine may ask from a thread of its own.
class FlashRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    FlashRequestFilter(const QString& emulatorFolder, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), files_(emulatorFolder)
    {
    }

    FlashFiles files() const
    {
        const QMutexLocker lock(&mutex_);
        return files_;
    }

    void setMovie(const QString& path)
    {
        const QMutexLocker lock(&mutex_);
        files_.setMovie(path);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QMutexLocker lock(&mutex_);
        if (!files_.allows(info.requestUrl()))
            info.block(true);
    }

private:
    mutable QMutex mutex_;
    FlashFiles files_;
};

// The page stays where the control put it: links, scripts, dropped files and
// history cannot take it anywhere else.
class FlashMoviePage : public QWebEnginePage {
public:
    FlashMoviePage(QWebEngineProfile* profile, const FlashRequestFilter& filter)
        : QWebEnginePage(profile), filter_(filter)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        return isMainFrame && type == NavigationTypeTyped && filter_.files().isPage(url);
    }

    // The emulator's log is no business of the program's.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override
    {
    }

private:
    const FlashRequestFilter& filter_;
};

ShockwaveFlash::ShockwaveFlash(QWidget* parent, const QString& name, FlashSettings settings,
                               const QString& emulatorFolder)
    : FlashControl(parent, name), settings_(std::move(settings)),
      filter_(new FlashRequestFilter(emulatorFolder, this)),
      // A profile without a name keeps nothing on disk: no cache, no cookies,
      // no stored movie data.
      profile_(new QWebEngineProfile()), page_(new FlashMoviePage(profile_, *filter_)),
      view_(new QWebEngineView(this))
{
    profile_->setUrlRequestInterceptor(filter_);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);

    QWebEngineSettings* web = page_->settings();
    // The emulator fetches its own code and the movie from local files; the
    // request filter keeps that to exactly those files.
    web->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    web->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A movie's sound starts with the movie, as it does in the Flash player.
    web->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    web->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    web->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    web->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    web->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    web->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    web->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    web->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    web->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    web->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    web->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    web->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    web->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    page_->setBackgroundColor(Qt::white);

    view_->setPage(page_);
    // The browser's menu (back, reload, view source) has no place in a movie.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setAcceptDrops(false);
    view_->setGeometry(rect());
}

ShockwaveFlash::~ShockwaveFlash()
{
    // The page must go before its profile.
    delete view_;
    delete page_;
    delete profile_;
}

FlashControlMaker ShockwaveFlash::maker(const QString& emulatorFolder)
{
    return [emulatorFolder](QWidget* parent, const QString& name,
                            const FlashSettings& settings) -> FlashControl* {
        return new ShockwaveFlash(parent, name, settings, emulatorFolder);
    };
}

void ShockwaveFlash::loadMovie(const QString& path)
{
    filter_->setMovie(isFlashMovieFile(path) ? path : QString());
    playing_.reset();
    pageUrl_ = filter_->files().pageUrl(settings_);
    page_->load(pageUrl_);
}

void ShockwaveFlash::Play()
{
    requestPlaying(true);
}

void ShockwaveFlash::Stop()
{
    requestPlaying(false);
}

void ShockwaveFlash::requestPlaying(bool playing)
{
    // Asking for the address already shown would load the page afresh and
    // start the movie from its beginning.
    if (playing_ == playing)
        return;
    playing_ = playing;
    if (pageUrl_.isEmpty())
        return;
    // Only the fragment changes, so the page stays and hears of it; a page
    // still loading starts with the request.
    QUrl url = pageUrl_;
    url.setFragment(playing ? QStringLiteral("play") : QStringLiteral("stop"));
    page_->load(url);
}

void ShockwaveFlash::resizeEvent(QResizeEvent* event)
{
    view_->setGeometry(rect());
    FlashControl::resizeEvent(event);
}
