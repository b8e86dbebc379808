#include "platform/mmcontrol.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/companions/wavfile.h"

namespace {

// Silent and without a picture: no sound device or display needed.
const MMControl::EngineOptions Quiet = {{"ao", "null"}, {"vo", "null"}};

class MMControlPlayback : public testing::Test {
protected:
    MMControlPlayback()
    {
        tone = dir.filePath(QStringLiteral("tone 音.wav"));
        writeToneWav(tone, 3000);
    }

    void open(const QString& path)
    {
        media.setCommand(QStringLiteral("Stop"));
        media.setCommand(QStringLiteral("Close"));
        media.setFileName(path);
        media.setDeviceType({});
        media.setCommand(QStringLiteral("Open"));
    }

    QTemporaryDir dir;
    QString tone;
    MMControl media{nullptr, Quiet};
};

TEST_F(MMControlPlayback, PlaysPausesAndReachesTheEndOfAFile)
{
    EXPECT_EQ(media.Length(), 0);
    EXPECT_EQ(media.Position(), 0);
    open(tone);
    // Known as soon as "Open" returns.
    EXPECT_EQ(media.Length(), 3000);
    QTest::qWait(300);
    EXPECT_EQ(media.Position(), 0) << "played before it was asked to";

    // The limits of the waits only guard against a hang: a busy machine may
    // take its time, and nothing here depends on how long it takes.
    media.setCommand(QStringLiteral("play"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return media.Position() > 0; }, 20000));
    const std::int32_t playing = media.Position();

    media.setCommand(QStringLiteral("pause"));
    // The engine settles on the sound it has handed out already, then stays.
    std::int32_t paused = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [this, &paused] {
            const std::int32_t before = media.Position();
            QTest::qWait(300);
            paused = media.Position();
            return paused == before;
        },
        20000));
    EXPECT_GE(paused, playing);
    QTest::qWait(500);
    EXPECT_EQ(media.Position(), paused);

    media.setCommand(QStringLiteral("play"));
    const QDeadlineTimer deadline(20000);
    while (media.Position() < media.Length() && !deadline.hasExpired())
        QTest::qWait(50);
    EXPECT_EQ(media.Position(), 3000) << "the end was not reached";
    QTest::qWait(300);
    EXPECT_EQ(media.Position(), 3000) << "the end was not kept";

    media.setCommand(QStringLiteral("Stop"));
    media.setCommand(QStringLiteral("Close"));
    EXPECT_EQ(media.Length(), 0);
    EXPECT_EQ(media.Position(), 0);
}

TEST_F(MMControlPlayback, WhatIsNoMediumOpensNothingAndTheControlGoesOn)
{
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nothing to hear here\n");
    file.close();
    const QString paths[] = {text, dir.filePath(QStringLiteral("gone.mp3")), QString(), dir.path(),
                             QStringLiteral("http://127.0.0.1:9/song.mp3")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        open(tone);
        open(path);
        EXPECT_EQ(media.Length(), 0);
        media.setCommand(QStringLiteral("play"));
        media.setCommand(QStringLiteral("pause"));
        EXPECT_EQ(media.Position(), 0);
    }
    // The next file opens as ever.
    open(tone);
    EXPECT_EQ(media.Length(), 3000);
}

TEST_F(MMControlPlayback, APlaylistReachesNoNetwork)
{
    // A local playlist may name addresses on the network; opening it must not
    // make the player reach out to them.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString list = dir.filePath(QStringLiteral("list.m3u"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#EXTM3U\nhttp://127.0.0.1:%1/song.wav\n")
                   .arg(server.serverPort())
                   .toLatin1());
    file.close();
    open(list);
    EXPECT_FALSE(server.waitForNewConnection(1500));
    EXPECT_EQ(media.Length(), 0);
}

TEST_F(MMControlPlayback, NotifiesItsStatusWhileItHasAnInterval)
{
    // Neither figure measures the control, so a busy machine cannot fail the
    // test: how long to watch for a notification that must not come, and how
    // long to wait for one that must before calling it a hang.
    constexpr int Silence = 500;
    constexpr int HangGuard = 20000;
    const QString shortTone = dir.filePath(QStringLiteral("short.wav"));
    ASSERT_TRUE(writeToneWav(shortTone, 600));
    QSignalSpy notifications(&media, &MediaControl::StatusUpdate);
    // The player reads the position at each notification to show how far it is.
    std::vector<std::int32_t> positions;
    QObject::connect(&media, &MediaControl::StatusUpdate, &media,
                     [&] { positions.push_back(media.Position()); });

    QTest::qWait(Silence);
    EXPECT_EQ(notifications.count(), 0) << "no interval, yet a notification";

    media.setUpdateInterval(50);
    // With nothing open they come all the same, one after another.
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(notifications.wait(HangGuard)) << "notification " << n;
    EXPECT_TRUE(std::all_of(positions.begin(), positions.end(), [](auto at) { return at == 0; }));

    open(shortTone);
    media.setCommand(QStringLiteral("play"));
    positions.clear();
    const QDeadlineTimer deadline(HangGuard);
    while ((positions.empty() || positions.back() < media.Length()) && !deadline.hasExpired())
        notifications.wait(static_cast<int>(deadline.remainingTime()));
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 600) << "the notifications stopped before the end";
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()))
        << "a notification told of a position before an earlier one's";

    media.setUpdateInterval(0);
    notifications.clear();
    QTest::qWait(Silence);
    EXPECT_EQ(notifications.count(), 0) << "stopped, yet a notification";

    media.setUpdateInterval(50);
    EXPECT_TRUE(notifications.wait(HangGuard)) << "no notification after a new interval";
}

} // namespace
