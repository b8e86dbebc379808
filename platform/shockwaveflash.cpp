#include "platform/shockwaveflash.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/regularfile.h"

namespace {

const QString PageName = QStringLiteral("flashcontrol.html");

QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The local file a request names, or nothing for any other kind of address.
// The path's bytes are read as the file system's names are: QUrl's own
// decoding turns noncharacters (U+FFFF, U+FDD0) into U+FFFD, and the movie of
// such a name would be refused.
QString localPath(const QUrl& url)
{
    if (!url.isLocalFile() || !url.host().isEmpty())
        return {};
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return QDir::cleanPath(QFile::decodeName(bytes));
}

// The control names its settings as "ShowAll" or "High"; the emulator as
// "showAll" and "high".
QString emulatorName(const QString& setting)
{
    return setting.isEmpty() ? setting : setting.front().toLower() + setting.mid(1);
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A file's address made from the bytes of its name, as `localPath` reads it
// back: QUrl's own encoding turns a noncharacter beyond the first plane
// (U+4FFFF) into half a surrogate pair, an address of no file.
QString fileAddress(const QString& path)
{
    return QStringLiteral("file://") +
           QString::fromLatin1(QFile::encodeName(path).toPercentEncoding("/"));
}

} // namespace

FlashFiles::FlashFiles(const QString& emulatorFolder)
    : folder_(absoluteClean(emulatorFolder)), pagePath_(folder_ + QLatin1Char('/') + PageName)
{
}

void FlashFiles::setMovie(const QString& path)
{
    movie_ = path.isEmpty() ? QString() : absoluteClean(path);
}

bool FlashFiles::allows(const QUrl& url) const
{
    const QString path = localPath(url);
    if (path.isEmpty())
        return false;
    return path == movie_ || path.startsWith(folder_ + QLatin1Char('/'));
}

bool FlashFiles::isPage(const QUrl& url) const
{
    return localPath(url) == pagePath_;
}

QUrl FlashFiles::pageUrl(const FlashSettings& settings) const
{
    QStringList items;
    if (!movie_.isEmpty())
        items << QStringLiteral("movie=") + encoded(fileAddress(movie_));
    const bool scriptAccess =
        settings.AllowScriptAccess.compare(QLatin1String("always"), Qt::CaseInsensitive) == 0;
    items << QStringLiteral("autoplay=") + (settings.Playing ? "on" : "off")
          << QStringLiteral("quality=") + encoded(emulatorName(settings.Quality))
          << QStringLiteral("scale=") + encoded(emulatorName(settings.Scale))
          << QStringLiteral("wmode=") + encoded(emulatorName(settings.WMode))
          << QStringLiteral("menu=") + (settings.Menu ? "true" : "false")
          << QStringLiteral("scriptaccess=") + (scriptAccess ? "true" : "false");
    QUrl url(fileAddress(pagePath_), QUrl::StrictMode);
    url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

bool isFlashMovieFile(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(3);
    return signature == "FWS" || signature == "CWS" || signature == "ZWS";
}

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
