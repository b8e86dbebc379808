// QuindleF's Flash engine as the program has it: the engine's library loaded
// from the built program folder after the bar's first paint, in a test
// program that, like QuindleF, links no part of the web engine. Each case
// runs in a process of its own, since a process loads the engine once.

#include <memory>

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/flashplayerbar.h"
#include "companions/flashplayer/moviewindow.h"
#include "platform/label.h"
#include "platform/laterflash.h"
#include "tests/companions/barfixture.h"
#include "tests/companions/firstpaintnote.h"
#include "tests/companions/moviepictures.h"
#include "tests/companions/swfmovie.h"

namespace {

const QDir Tools(QStringLiteral(KERROWIN_PROGRAM_FOLDER "/tools"));
const QString EngineLibrary = QStringLiteral("shockwaveflash.so");
const QColor MovieColour(0xE0, 0x20, 0x20);

// Whether a library of the web engine is loaded in this process.
bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
}

class LaterFlashEngine : public BarFixture<FlashPlayerBar> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(webEngineLoaded()) << "the test program brought the web engine with it";
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("动画 1.swf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(movingSquareMovie(30, 25, MovieColour));
        movie = file.fileName();
    }

    void TearDown() override { bar.reset(); }

    // QuindleF's bar as its main() makes it, with the engine's library of the
    // name, on a display whose OpenGL may or may not be used off its thread.
    void makeBar(const QString& library,
                 bool (*threadedOpenGL)() = &QOpenGLContext::supportsThreadedOpenGL)
    {
        flash = std::make_unique<LaterFlash>(
            Tools.filePath(library), Tools.filePath(QStringLiteral("ruffle")), threadedOpenGL);
        bar = std::make_unique<FlashPlayerBar>(scriptedDialog(), flash->maker());
        flash->setUpAfterFirstPaint(*bar);
    }

    FlashControl& shownControl()
    {
        MovieWindow* window = bar->movieWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window->ShockwaveFlash1;
    }

    // Opens the movie through the bar and checks that it shows and plays.
    void expectOpenedMoviePlays()
    {
        open(movie);
        FlashControl& control = shownControl();
        EXPECT_TRUE(waitUntil([&] { return showsColour(grabOf(control), MovieColour); }, 30000))
            << "the movie never showed";
        EXPECT_TRUE(waitForChange(control, grabOf(control), 3000)) << "the movie does not play";
    }

    std::unique_ptr<LaterFlash> flash;
    QTemporaryDir folder;
    QString movie;
};

TEST_F(LaterFlashEngine, TheBarIsPaintedBeforeTheWebEngineLoadsAndThenPlaysMovies)
{
    makeBar(EngineLibrary);
    bool engineAtFirstPaint = false;
    bool setUpAtFirstPaint = false;
    const FirstPaintNote watch(*bar, [&] {
        engineAtFirstPaint = webEngineLoaded();
        setUpAtFirstPaint = flash->isSetUp();
    });
    QSignalSpy ready(flash.get(), &LaterFlash::ready);
    bar->Show();
    ASSERT_TRUE(ready.wait(30000)) << "the engine was never set up";

    EXPECT_TRUE(watch.painted());
    EXPECT_FALSE(engineAtFirstPaint) << "the web engine was loaded before the bar showed";
    EXPECT_FALSE(setUpAtFirstPaint);
    EXPECT_TRUE(webEngineLoaded());
    expectOpenedMoviePlays();
    EXPECT_EQ(ready.count(), 1);
}

// A driver that makes OpenGL contexts on the application's thread only: the
// set-up makes its context there, still after the bar has been painted.
TEST_F(LaterFlashEngine, WithOpenGLOnTheApplicationThreadOnlyTheEngineStillComesAfterThePaint)
{
    makeBar(EngineLibrary, [] { return false; });
    bool engineAtFirstPaint = true;
    const FirstPaintNote watch(*bar, [&] { engineAtFirstPaint = webEngineLoaded(); });
    QSignalSpy ready(flash.get(), &LaterFlash::ready);
    bar->Show();
    ASSERT_TRUE(ready.wait(30000)) << "the engine was never set up";

    EXPECT_TRUE(watch.painted());
    EXPECT_FALSE(engineAtFirstPaint);
    ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_EQ(QOpenGLContext::globalShareContext()->thread(), QThread::currentThread());
    expectOpenedMoviePlays();
}

TEST_F(LaterFlashEngine, AnOpenBeforeTheSetUpWaitsForTheEngineAndPlays)
{
    makeBar(EngineLibrary);
    QSignalSpy ready(flash.get(), &LaterFlash::ready);
    bar->Show();
    // Before the bar's first paint: nothing is set up yet.
    ASSERT_FALSE(flash->isSetUp());
    expectOpenedMoviePlays();
    // The bar's first paint, long past, set up nothing more.
    EXPECT_EQ(ready.count(), 1);
}

// A program folder without the engine's library: the program goes on, and
// the movie window shows nothing.
TEST_F(LaterFlashEngine, WithoutTheEngineTheMovieWindowStaysEmpty)
{
    makeBar(QStringLiteral("missing.so"));
    bar->Show();
    open(movie);
    EXPECT_EQ(bar->Lname->Caption(), movie);
    FlashControl& control = shownControl();
    EXPECT_FALSE(waitUntil([&] { return showsColour(grabOf(control), MovieColour); }, 1000));
    click(bar->pausem);
    click(bar->playm);
    EXPECT_FALSE(webEngineLoaded());
}

// A display whose OpenGL makes no context at all (run without Qt's GL
// integration): the program goes on as without the engine, and says why.
TEST_F(LaterFlashEngine, WithoutOpenGLTheMovieWindowStaysEmptyAndTheLogSaysWhy)
{
    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    makeBar(EngineLibrary);
    QSignalSpy ready(flash.get(), &LaterFlash::ready);
    bar->Show();
    ASSERT_TRUE(ready.wait(30000)) << "the set-up never ended";
    qInstallMessageHandler(previous);

    EXPECT_TRUE(warnings.filter(QStringLiteral("No OpenGL context")).size() == 1)
        << warnings.join('\n').toStdString();
    EXPECT_FALSE(webEngineLoaded());
    open(movie);
    FlashControl& control = shownControl();
    EXPECT_FALSE(waitUntil([&] { return showsColour(grabOf(control), MovieColour); }, 1000));
}

} // namespace
