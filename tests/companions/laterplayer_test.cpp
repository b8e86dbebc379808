#include "platform/latermedia.h"

#include <atomic>
#include <memory>
#include <semaphore>

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/musicplayer/musicplayerbar.h"
#include "platform/label.h"
#include "tests/companions/barfixture.h"
#include "tests/companions/firstpaintnote.h"
#include "tests/companions/recordingmedia.h"

namespace {

const QString Song = QStringLiteral("/home/me/音乐/first song.mp3");

// The open dialog that, as it answers, lets a preparation under way finish:
// the open then comes while the player is still being set up.
class DialogThatReleases : public ScriptedDialog {
public:
    explicit DialogThatReleases(std::binary_semaphore& gate) : gate_(gate) {}

protected:
    QString askForFileToOpen() override
    {
        gate_.release();
        return ScriptedDialog::askForFileToOpen();
    }

private:
    std::binary_semaphore& gate_;
};

// quindle's bar with a player set up after its first paint, as quindle's
// main() makes it; the player records the commands, and its preparation in
// the background goes on only when the test lets it.
class LaterPlayer : public BarFixture<MusicPlayerBar> {
protected:
    void makeBar(std::unique_ptr<CommonDialog> openDialog)
    {
        auto later = std::make_unique<LaterMediaControl>(
            [this] {
                ++prepared;
                started.release();
                gate.acquire();
            },
            [this] {
                ++makes;
                auto recording = std::make_unique<RecordingMedia>();
                recording->length = 754'000;
                made = recording.get();
                return recording;
            });
        player = later.get();
        bar = std::make_unique<MusicPlayerBar>(std::move(openDialog), std::move(later));
        player->setUpAfterFirstPaint(*bar);
    }

    void waitUntilReady()
    {
        QEventLoop loop;
        QObject::connect(player, &LaterMediaControl::ready, &loop, &QEventLoop::quit);
        if (!player->player())
            loop.exec();
    }

    std::binary_semaphore started{0};
    std::binary_semaphore gate{0};
    std::atomic<int> prepared = 0;
    int makes = 0;
    RecordingMedia* made = nullptr;
    LaterMediaControl* player = nullptr;
};

TEST_F(LaterPlayer, TheBarIsPaintedBeforeThePlayerIsSetUp)
{
    gate.release();
    makeBar(scriptedDialog());
    bool playerAtFirstPaint = false;
    const FirstPaintNote watch(*bar, [&] { playerAtFirstPaint = made != nullptr; });
    bar->Show();
    EXPECT_EQ(player->player(), nullptr);
    waitUntilReady();

    EXPECT_TRUE(watch.painted());
    EXPECT_FALSE(playerAtFirstPaint);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(makes, 1);
    ASSERT_EQ(player->player(), made);
    EXPECT_EQ(made->UpdateInterval(), 1000) << "the bar's interval reaches the player";
    EXPECT_TRUE(made->calls.isEmpty()) << "nothing is opened of itself";
    // The player's notifications reach the bar.
    made->position = 65'000;
    made->notify();
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost  1: 5"));
}

TEST_F(LaterPlayer, AnOpenBeforeThePlayerIsReadyWaitsForItAndPlays)
{
    const struct {
        const char* when;
        bool preparing;
    } cases[] = {
        {"before the set-up has started", false},
        {"while the player is being prepared", true},
    };
    for (const auto& when : cases) {
        SCOPED_TRACE(when.when);
        prepared = 0;
        makes = 0;
        made = nullptr;
        auto releasing = std::make_unique<DialogThatReleases>(gate);
        dialog = releasing.get();
        makeBar(std::move(releasing));
        if (when.preparing) {
            player->startSetUp();
            started.acquire();
        }
        bar->Show();
        open(Song);

        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->calls,
                  QStringList({QStringLiteral("Stop"), QStringLiteral("Close"),
                               QStringLiteral("Open ") + Song, QStringLiteral("play")}));
        EXPECT_EQ(made->DeviceType(), QString());
        EXPECT_EQ(bar->Label1->Caption(), QStringLiteral(" 12: 34")) << "its length, read after";
        EXPECT_FALSE(bar->playm->isEnabled());
        EXPECT_TRUE(bar->pausem->isEnabled());
        // The end of the preparation, or the first paint, sets up nothing more.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(prepared, 1);
        EXPECT_EQ(makes, 1);
        EXPECT_EQ(player->player(), made);
        bar.reset();
        // A gate the dialog opened for a preparation that never waited on it.
        (void)gate.try_acquire();
    }
}

} // namespace
