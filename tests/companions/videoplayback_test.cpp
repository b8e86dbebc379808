// Plays real video and sound files through quindle's bar and the real media
// control, in real X11 windows: the video window goes and comes as the files
// follow each other.

#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/musicplayer/musicplayerbar.h"
#include "platform/mmcontrol.h"
#include "tests/companions/scripteddialog.h"
#include "tests/companions/wavfile.h"
#include "tests/support/clicks.h"

namespace {

// Silent, so no sound device is needed; the picture is real.
const MMControl::EngineOptions Silent = {{"ao", "null"}};

// The same file, the same thing: device and inode.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class VideoPlayback : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeToneWav(sound, 2000));
        // A small film with sound, made by the player program the set-up
        // installs with the engine.
        const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
        if (mpv.isEmpty())
            GTEST_SKIP() << "no mpv program to make a video with";
        QProcess maker;
        maker.start(mpv, {QStringLiteral("--no-config"), QStringLiteral("--o=") + video,
                          QStringLiteral("--of=mp4"), QStringLiteral("--ovc=mpeg4"),
                          QStringLiteral("--oac=aac"),
                          QStringLiteral("av://lavfi:testsrc=duration=3:size=160x120:rate=10"),
                          QStringLiteral("--audio-file=av://lavfi:sine=duration=3")});
        if (!maker.waitForFinished(30000) || maker.exitCode() != 0 ||
            QFileInfo(video).size() == 0) {
            GTEST_SKIP() << "mpv could not make a video: "
                         << maker.readAllStandardError().toStdString();
        }

        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        auto control = std::make_unique<MMControl>(nullptr, Silent);
        media = control.get();
        bar = std::make_unique<MusicPlayerBar>(std::move(scripted), std::move(control));
        bar->Show();
        ASSERT_NE(media->videoWindow(), nullptr) << "no X11 display";
    }

    void open(const QString& path)
    {
        dialog->answers << path;
        click(bar->openm);
    }

    bool videoShownWithin(bool shown, int milliseconds = 3000)
    {
        return QTest::qWaitFor([&] { return media->videoWindow()->isVisible() == shown; },
                               milliseconds);
    }

    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("film 影片.mp4"));
    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    ScriptedDialog* dialog = nullptr;
    MMControl* media = nullptr;
    std::unique_ptr<MusicPlayerBar> bar;
};

TEST_F(VideoPlayback, VideoAndSoundMayFollowEachOtherAnyNumberOfTimes)
{
    // The engine's outputs come and go with the video; none of them may take
    // a file descriptor of the program's with it.
    struct stat input {};
    const bool hasInput = fstat(0, &input) == 0;

    const struct {
        const QString& file;
        bool video;
        bool closeByHand;
    } steps[] = {
        {video, true, false},  {sound, false, false}, {video, true, false},
        {sound, false, false}, {video, true, true},   {video, true, false},
        {sound, false, false}, {video, true, true},   {sound, false, false},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step++);
        open(s.file);
        EXPECT_EQ(bar->curfile(), s.file);
        EXPECT_TRUE(videoShownWithin(s.video));
        // Long enough for the picture to be drawn.
        QTest::qWait(300);
        if (s.closeByHand) {
            media->videoWindow()->close();
            EXPECT_TRUE(videoShownWithin(false));
            QTest::qWait(300);
        }
    }
    if (hasInput) {
        struct stat now {};
        EXPECT_EQ(fstat(0, &now), 0) << "the standard input was closed";
        EXPECT_TRUE(sameFile(now, input)) << "the standard input is another file now";
    }

    click(bar->exitm);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(media->videoWindow()->isVisible());
}

TEST_F(VideoPlayback, TheProgramEndsWithItsLastWindowEvenAVideoWindow)
{
    open(video);
    ASSERT_TRUE(videoShownWithin(true));

    // Closed by the window manager, the bar leaves the video window, which
    // keeps the program; closing that too ends it.
    bool videoClosed = false;
    QTimer::singleShot(0, bar.get(), [&] {
        bar->close();
        QTimer::singleShot(500, media, [&] {
            EXPECT_TRUE(media->videoWindow()->isVisible());
            videoClosed = true;
            media->videoWindow()->close();
        });
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0) << "the program went on without a window";
    EXPECT_TRUE(videoClosed) << "the program ended with a window left";
}

} // namespace
