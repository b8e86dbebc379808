// Plays real movies in the real Flash control, through the bar's buttons.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/form1.h"
#include "companions/flashplayer/form2.h"
#include "platform/shockwaveflash.h"
#include "tests/companions/scripteddialog.h"
#include "tests/companions/swfmovie.h"

namespace {

const QString EmulatorFolder = QStringLiteral(KERROWIN_FLASH_FOLDER);

QImage grabOf(QWebEngineView& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the view shows something other than `before`.
bool waitForChange(QWebEngineView& view, const QImage& before, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QTest::qWait(50);
        if (grabOf(view) != before)
            return true;
    }
    return false;
}

// Waits until the view has held still for `quietMs`.
bool waitForStill(QWebEngineView& view, int quietMs, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (!waitForChange(view, grabOf(view), quietMs))
            return true;
    }
    return false;
}

bool isAllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
        }
    }
    return true;
}

class FlashPlayback : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(EmulatorFolder + QStringLiteral("/ruffle.js")))
            << "the Flash emulator is not in " << EmulatorFolder.toStdString()
            << ": run npm ci, then build";
        ASSERT_TRUE(folder.isValid());
        // A folder name with blanks, a hash, a percent sign and Chinese must
        // reach the emulator unharmed.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("动画 #1%")));
        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        bar = std::make_unique<Form1>(std::move(scripted), ShockwaveFlash::maker(EmulatorFolder));
        bar->Show();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("动画 #1%/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QWebEngineView& openMovie(const QString& path)
    {
        dialog->answers << path;
        QTest::mouseClick(bar->openm, Qt::LeftButton, {}, QPoint(7, 6));
        Form2* movie = bar->movieWindow();
        EXPECT_NE(movie, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(movie));
        auto* view = movie->findChild<QWebEngineView*>();
        EXPECT_NE(view, nullptr);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        loaded.wait(30000);
        return *view;
    }

    // Runs a script in the page and waits for the page title it sets.
    static QString titleAfter(QWebEngineView& view, const QString& script)
    {
        QSignalSpy titles(view.page(), &QWebEnginePage::titleChanged);
        view.page()->runJavaScript(script);
        titles.wait(10000);
        return view.page()->title();
    }

    QTemporaryDir folder;
    ScriptedDialog* dialog = nullptr;
    std::unique_ptr<Form1> bar;
};

TEST_F(FlashPlayback, PlaysPausesAndResumesAMovieThatFillsItsWindow)
{
    QWebEngineView& view = openMovie(
        write(QStringLiteral("square.swf"), movingSquareMovie(30, 12, QColor(0xE0, 0x20, 0x20))));
    // The movie starts by itself, once the emulator has loaded: frames come and go.
    ASSERT_TRUE(waitForChange(view, grabOf(view), 30000)) << "the movie never showed";
    QImage frame = grabOf(view);
    ASSERT_TRUE(waitForChange(view, frame, 3000)) << "the movie does not play";
    frame = grabOf(view);
    ASSERT_TRUE(waitForChange(view, frame, 3000)) << "the movie stopped by itself";

    QTest::mouseClick(bar->pausem, Qt::LeftButton, {}, QPoint(7, 6));
    ASSERT_TRUE(waitForStill(view, 1000, 10000)) << "the movie goes on while paused";
    const QImage paused = grabOf(view);
    EXPECT_FALSE(isAllWhite(paused)) << "pausing emptied the window";
    EXPECT_FALSE(waitForChange(view, paused, 1500)) << "the paused movie moved";

    QTest::mouseClick(bar->playm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_TRUE(waitForChange(view, paused, 3000)) << "the movie did not resume";

    // Resized, the window's whole client area is the movie.
    Form2* movie = bar->movieWindow();
    movie->resize(640, 360);
    QTest::qWait(300);
    EXPECT_EQ(view.size(), QSize(640, 360));
    frame = grabOf(view);
    EXPECT_EQ(frame.size(), QSize(640, 360));
    EXPECT_TRUE(waitForChange(view, frame, 3000)) << "the resized movie does not play";
    view.grab().save(QDir::temp().filePath(QStringLiteral("flashplayback-resized.png")));
}

TEST_F(FlashPlayback, AMovieThatCannotBePlayedLeavesTheWindowEmpty)
{
    const QByteArray movie = movingSquareMovie(10, 12, QColor(0x20, 0x20, 0xE0));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"a missing file", folder.filePath(QStringLiteral("动画 #1%/missing.swf"))},
        {"a text file", write(QStringLiteral("text.swf"), "no movie at all")},
        {"a movie cut off after its header", write(QStringLiteral("cut.swf"), movie.left(40))},
        {"a compressed movie of garbage",
         write(QStringLiteral("garbage.swf"),
               QByteArray("CWS\x0A\xFF\x00\x00\x00", 8) + QByteArray(300, '\x5A'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWebEngineView& view = openMovie(c.path);
        // Time for the emulator to load, fail and show whatever it shows then.
        QTest::qWait(3000);
        EXPECT_TRUE(isAllWhite(grabOf(view)));
    }
}

TEST_F(FlashPlayback, ThePageReadsOnlyTheMovieAndTheEmulatorAndGetsNothingOfOurs)
{
    const QString moviePath =
        write(QStringLiteral("square.swf"), movingSquareMovie(10, 12, Qt::green));
    const QString secret = write(QStringLiteral("secret.txt"), "not for movies");
    QWebEngineView& view = openMovie(moviePath);
    const auto read = [&](const QString& url) {
        return titleAfter(view, QStringLiteral("fetch(%1).then(r => r.text())"
                                               ".then(() => document.title = 'read %2',"
                                               "      () => document.title = 'refused %2');")
                                    .arg(QStringLiteral("'") + url + QStringLiteral("'"))
                                    .arg(QUuid::createUuid().toString(QUuid::Id128)));
    };
    const auto local = [](const QString& path) {
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    };
    EXPECT_TRUE(read(local(moviePath)).startsWith("read"));
    EXPECT_TRUE(read(local(EmulatorFolder + QStringLiteral("/ruffle.js"))).startsWith("read"));
    EXPECT_TRUE(read(local(secret)).startsWith("refused"));
    EXPECT_TRUE(read(QStringLiteral("file:///etc/hostname")).startsWith("refused"));
    EXPECT_TRUE(read(QStringLiteral("http://127.0.0.1:9/")).startsWith("refused"));
    EXPECT_EQ(titleAfter(view, QStringLiteral("document.title = typeof qt;")),
              QStringLiteral("undefined"))
        << "a bridge object is in the page";
}

} // namespace
