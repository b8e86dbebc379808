#include "platform/shockwaveflash.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "platform/flashcontrol.h"
#include "tests/support/unusualfiles.h"

namespace {

TEST(FlashFiles, ThePageReadsOnlyItsOwnFilesAndTheMovie)
{
    FlashFiles files(QStringLiteral("/opt/Kerrowin/tools/ruffle"));
    files.setMovie(QStringLiteral("/home/me/动画 #1/movie.swf"));
    const auto local = [](const char* path) {
        return QUrl::fromLocalFile(QString::fromUtf8(path));
    };
    const struct {
        const char* what;
        QUrl url;
        bool allowed;
    } requests[] = {
        {"the page", local("/opt/Kerrowin/tools/ruffle/flashcontrol.html"), true},
        {"the page with its query",
         QUrl(QStringLiteral("file:///opt/Kerrowin/tools/ruffle/flashcontrol.html?movie=x#stop")),
         true},
        {"the emulator", local("/opt/Kerrowin/tools/ruffle/ruffle.js"), true},
        {"the emulator's code", local("/opt/Kerrowin/tools/ruffle/826bb0938097485a2c9d.wasm"),
         true},
        {"the movie", local("/home/me/动画 #1/movie.swf"), true},
        {"the movie as the page names it",
         QUrl(QStringLiteral("file:///home/me/%E5%8A%A8%E7%94%BB%20%231/movie.swf")), true},
        {"a file beside the movie", local("/home/me/动画 #1/other.swf"), false},
        {"a file above the emulator", local("/opt/Kerrowin/tools/QuindleF"), false},
        {"a way out of the emulator's folder",
         QUrl(QStringLiteral("file:///opt/Kerrowin/tools/ruffle/../../config/sta.dat")), false},
        {"a folder named like the emulator's", local("/opt/Kerrowin/tools/ruffle2/x.js"), false},
        {"the system's files", local("/etc/passwd"), false},
        {"a file on another host",
         QUrl(QStringLiteral("file://server/opt/Kerrowin/tools/ruffle/ruffle.js")), false},
        {"the web", QUrl(QStringLiteral("https://example.org/ruffle.js")), false},
        {"this machine's web", QUrl(QStringLiteral("http://127.0.0.1:8080/")), false},
        {"a socket", QUrl(QStringLiteral("ws://127.0.0.1:9/")), false},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.what);
        EXPECT_EQ(files.allows(request.url), request.allowed)
            << request.url.toString().toStdString();
    }

    files.setMovie({});
    EXPECT_FALSE(files.allows(local("/home/me/动画 #1/movie.swf"))) << "the movie shown before";
}

TEST(FlashFiles, ThePageNamesTheMovieAndTheSettings)
{
    FlashFiles files(QStringLiteral("/opt/Kerrowin/tools/ruffle"));
    const QString movie = QStringLiteral("/home/me/动画 #1%/movie.swf");
    files.setMovie(movie);
    const FlashSettings settings{true,
                                 true,
                                 QStringLiteral("High"),
                                 QStringLiteral("ShowAll"),
                                 QStringLiteral("Window"),
                                 true,
                                 QStringLiteral("always"),
                                 false,
                                 false};
    const QUrl page = files.pageUrl(settings);
    EXPECT_TRUE(files.isPage(page));
    EXPECT_FALSE(page.hasFragment());
    const QUrlQuery query(page);
    EXPECT_EQ(QUrl(query.queryItemValue(QStringLiteral("movie"), QUrl::FullyDecoded)).toLocalFile(),
              movie);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("autoplay")), QStringLiteral("on"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("quality")), QStringLiteral("high"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("scale")), QStringLiteral("showAll"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("wmode")), QStringLiteral("window"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("scriptaccess")), QStringLiteral("true"));

    files.setMovie({});
    EXPECT_FALSE(QUrlQuery(files.pageUrl(settings)).hasQueryItem(QStringLiteral("movie")));
}

TEST(FlashFiles, TheMoviePageAddressOpensTheMovieWhateverItsName)
{
    // Names a user's disk may hold: blanks, CJK, URL delimiters, and the
    // noncharacters that URL decoding would otherwise turn into U+FFFD. Beyond
    // the first plane QUrl's own address of such a name names another file
    // (half a surrogate pair), so only the page's address is asked there.
    const struct {
        const char16_t* name;
        bool qtAddressToo;
    } names[] = {
        {u"/home/me/my movie.swf", true},
        {u"/home/me/动画/电影 #1.swf", true},
        {u"/home/me/a#b&c%d+e?f.swf", true},
        {u"/home/me/%41%2F.swf", true},
        {u"/home/me/\uFFFF\uFFFE.swf", true},
        {u"/home/me/\uFDD0\uFDEF 动画.swf", true},
        {u"/home/me/\U0004FFFF\U0010FFFE.swf", false},
    };
    FlashFiles files(QStringLiteral("/opt/Kerrowin/tools/ruffle"));
    const FlashSettings settings{true, false, {}, {}, {}, false, {}, false, false};
    for (const auto& name : names) {
        const QString movie = QString::fromUtf16(name.name);
        SCOPED_TRACE(movie.toStdString());
        files.setMovie(movie);
        const QUrl named(QUrlQuery(files.pageUrl(settings))
                             .queryItemValue(QStringLiteral("movie"), QUrl::FullyDecoded));
        EXPECT_TRUE(files.allows(named)) << named.toString(QUrl::FullyEncoded).toStdString();
        EXPECT_EQ(files.allows(QUrl::fromLocalFile(movie)), name.qtAddressToo);
        EXPECT_FALSE(files.allows(QUrl::fromLocalFile(movie + QLatin1Char('x'))));
        // The program's folder may hold the same characters; its page is still its own.
        const FlashFiles inside(movie);
        EXPECT_TRUE(inside.isPage(inside.pageUrl(settings)));
    }
}

TEST(FlashFiles, OnlyReadableFlashMoviesGoToTheEmulator)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        QByteArray bytes;
        bool movie;
    } files[] = {
        {"plain.swf", "FWS\x06", true}, {"deflated.swf", "CWS\x0A", true},
        {"lzma.swf", "ZWS\x0D", true},  {"text.swf", "hello, not a movie", false},
        {"short.swf", "FW", false},     {"empty.swf", "", false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        QFile out(folder.filePath(QString::fromLatin1(file.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        out.close();
        EXPECT_EQ(isFlashMovieFile(out.fileName()), file.movie);
    }
    EXPECT_FALSE(isFlashMovieFile(folder.filePath(QStringLiteral("missing.swf"))));
    EXPECT_FALSE(isFlashMovieFile(folder.path())) << "a folder";
    EXPECT_FALSE(isFlashMovieFile(QString()));
}

TEST(FlashFiles, AFifoIsNoMovieFile)
{
    // Opened, it would wait for a writer; the feeder hands it a movie's start.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pipe.swf"));
    const FifoFeeder fifo(path, "FWS\x06");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(isFlashMovieFile(path));
}

} // namespace
