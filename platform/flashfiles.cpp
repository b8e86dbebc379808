#include "platform/flashfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/flashcontrol.h"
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
