#include "companions/musicplayer/musicplayerbar.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/musicplayer/timetext.h"
#include "platform/colors.h"
#include "companions/musicplayer/pictures.h"
#include "platform/image.h"
#include "platform/label.h"
#include "tests/companions/barfixture.h"
#include "tests/companions/recordingmedia.h"
#include "tests/support/printers.h"

namespace {

const QString SongA = QStringLiteral("/home/me/音乐/first song.mp3");
const QString SongB = QStringLiteral("/home/me/音乐/second.wav");

TEST(TimeText, WritesMinutesAndSecondsAfterTheirSignPlaces)
{
    const struct {
        std::int32_t milliseconds;
        const char* text;
    } rows[] = {
        {0, " 0: 0"},
        {999, " 0: 0"},
        {59'999, " 0: 59"},
        {60'000, " 1: 0"},
        {65'000, " 1: 5"},
        {185'400, " 3: 5"},
        {754'000, " 12: 34"},
        // Past 16 bits of minutes the count goes on.
        {32'767 * 60'000, " 32767: 0"},
        {32'768 * 60'000, " 32768: 0"},
        {std::numeric_limits<std::int32_t>::max(), " 35791: 23"},
        {-65'000, "-1:-5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.milliseconds);
        EXPECT_EQ(TimeText(row.milliseconds), QString::fromLatin1(row.text));
    }
}

TEST(QuindlePictures, HaveTheirDesignedSizesAndOpacity)
{
    const struct {
        const char* name;
        QSize size;
        const char* look; // the format the workshop drew it in
    } pictures[] = {
        {"bar.pixels", {538, 21}, "png"},       {"logo.pixels", {11, 11}, "gif"},
        {"icon.pixels", {48, 48}, "png"},       {"open_up.pixels", {14, 12}, "png"},
        {"open_down.pixels", {14, 12}, "png"},  {"play_up.pixels", {14, 12}, "png"},
        {"play_down.pixels", {14, 12}, "png"},  {"play_grey.pixels", {14, 12}, "png"},
        {"play_start.pixels", {14, 12}, "png"}, {"pause_up.pixels", {14, 12}, "png"},
        {"pause_down.pixels", {14, 12}, "png"}, {"pause_grey.pixels", {14, 12}, "png"},
        {"exit_up.pixels", {14, 12}, "png"},    {"exit_down.pixels", {14, 12}, "png"},
        {"topmost.pixels", {14, 12}, "png"},    {"not_topmost.pixels", {14, 12}, "png"},
    };
    QList<QImage> buttonLooks;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = CompiledInPicture(QStringLiteral(":/pictures/quindle/") +
                                               QString::fromLatin1(picture.name))
                                 .toImage();
        EXPECT_EQ(image.size(), picture.size);
        if (QByteArray(picture.look) == "png") {
            EXPECT_FALSE(image.hasAlphaChannel());
        }
        if (image.size() == QSize(14, 12)) {
            EXPECT_FALSE(buttonLooks.contains(image)) << "two looks alike";
            buttonLooks << image;
        }
    }
}

class MusicBar : public BarFixture<MusicPlayerBar> {
protected:
    MusicBar() { makeBar(); }

    void makeBar()
    {
        auto recording = std::make_unique<RecordingMedia>();
        media = recording.get();
        media->setDeviceType(QStringLiteral("WaveAudio"));
        show(std::make_unique<MusicPlayerBar>(scriptedDialog(), std::move(recording)));
    }

    // Which holder's picture the button shows; the play button's first look
    // comes from no holder.
    QString look(const Image& button) const
    {
        if (button.Picture().toImage() == CompiledInPicture(pictures::MusicPlayStart).toImage())
            return QStringLiteral("start");
        return holderShown(button, {bar->openup, bar->opendown, bar->playup, bar->playdown,
                                    bar->unplay, bar->pauseup, bar->pausedown, bar->unpause,
                                    bar->exitup, bar->exitdown});
    }

    void open(const QString& answer, std::int32_t length = 185'400)
    {
        media->length = length;
        BarFixture::open(answer);
    }

    void status(std::int32_t position)
    {
        media->position = position;
        media->notify();
    }

    RecordingMedia* media;
};

TEST_F(MusicBar, StartsAsDesignedWithNothingOpen)
{
    EXPECT_EQ(bar->objectName(), QStringLiteral("music"));
    EXPECT_EQ(bar->size(), QSize(538, 21));
    EXPECT_EQ(bar->Picture().size(), QSize(538, 21));
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::Tool)) << "a taskbar button";
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(bar->windowIcon().isNull());

    const struct {
        Label* label;
        float left;
        const char* caption;
    } labels[] = {{bar->Label3, 480, "Quindle Mp3 Player DEMO"},
                  {bar->Label2, 2880, "Lost 00:00"},
                  {bar->Label1, 4920, "00:00"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.caption);
        EXPECT_EQ(l.label->Caption(), QString::fromLatin1(l.caption));
        EXPECT_EQ(QPointF(l.label->Left(), l.label->Top()), QPointF(l.left, 75));
        // Sized to the caption: six pixels a character, twelve high.
        EXPECT_FLOAT_EQ(l.label->Width(), float(qstrlen(l.caption) * 6 * 15));
        EXPECT_FLOAT_EQ(l.label->Height(), 180);
        EXPECT_EQ(l.label->backStyle(), Label::BackStyle::Transparent);
        EXPECT_EQ(l.label->ForeColor(), colors::HighlightText);
        EXPECT_TRUE(l.label->toolTip().isEmpty());
    }

    const struct {
        ImageButton* button;
        float left, top;
        const char* tip;
        bool visible;
    } buttons[] = {
        {bar->topm, 6840, 45, "不在最前", true},  {bar->topn, 6840, 45, "窗口最前", false},
        {bar->openm, 7080, 40, "打开文件", true}, {bar->playm, 7320, 40, "播放", true},
        {bar->pausem, 7560, 40, "暂停", true},    {bar->exitm, 7800, 40, "退出", true}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.tip);
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_EQ(QRectF(b.button->Left(), b.button->Top(), b.button->Width(), b.button->Height()),
                  QRectF(b.left, b.top, 210, 180));
        EXPECT_EQ(b.button->isVisible(), b.visible);
    }
    EXPECT_EQ(look(*bar->openm), QStringLiteral("openup"));
    EXPECT_EQ(look(*bar->exitm), QStringLiteral("exitup"));
    EXPECT_TRUE(bar->openm->isEnabled());
    EXPECT_TRUE(bar->exitm->isEnabled());
    EXPECT_EQ(QRectF(bar->logo->Left(), bar->logo->Top(), bar->logo->Width(), bar->logo->Height()),
              QRectF(80, 75, 165, 165));

    EXPECT_EQ(media->UpdateInterval(), 1000);
    EXPECT_TRUE(media->calls.isEmpty());
    EXPECT_TRUE(bar->curfile().isEmpty());
}

TEST_F(MusicBar, PlayAndPauseFollowTheirStateTable)
{
    enum Kind { Open, OpenB, Cancel, Play, Pause, Status };
    struct Step {
        Kind kind;
        std::int32_t position = 0;
    };
    const QStringList openA = {"Stop", "Close", "Open " + SongA, "play"};
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool playEnabled;
        const char* playLook;
        bool pauseEnabled;
        const char* pauseLook;
        QStringList calls;
    } cases[] = {
        {"grey play and pause do nothing", {{Play}, {Pause}}, false, "start", false, "unpause", {}},
        {"an open plays", {{Open}}, false, "unplay", true, "pauseup", openA},
        {"pause",
         {{Open}, {Pause}},
         true,
         "playup",
         false,
         "unpause",
         openA + QStringList{"pause"}},
        {"pause, then play",
         {{Open}, {Pause}, {Play}},
         false,
         "unplay",
         true,
         "pauseup",
         openA + QStringList{"pause", "play"}},
        {"a second before the end plays on",
         {{Open}, {Status, 184'999}},
         false,
         "unplay",
         true,
         "pauseup",
         openA},
        {"the last second ends it",
         {{Open}, {Status, 185'000}},
         false,
         "unplay",
         false,
         "unpause",
         openA},
        {"paused in the last second, it cannot be resumed",
         {{Open}, {Pause}, {Status, 185'399}},
         false,
         "unplay",
         false,
         "unpause",
         openA + QStringList{"pause"}},
        {"a notification before any open ends nothing",
         {{Status, 0}},
         false,
         "start",
         false,
         "unpause",
         {}},
        {"a cancel at start changes nothing", {{Cancel}}, false, "start", false, "unpause", {}},
        {"a cancel while playing", {{Open}, {Cancel}}, false, "unplay", true, "pauseup", openA},
        {"a cancel while paused",
         {{Open}, {Pause}, {Cancel}},
         true,
         "playup",
         false,
         "unpause",
         openA + QStringList{"pause"}},
        {"a cancel at the end",
         {{Open}, {Status, 185'400}, {Cancel}},
         false,
         "unplay",
         false,
         "unpause",
         openA},
        {"an open while paused plays the new file",
         {{Open}, {Pause}, {OpenB}},
         false,
         "unplay",
         true,
         "pauseup",
         openA + QStringList{"pause", "Stop", "Close", "Open " + SongB, "play"}},
        {"an open at the end plays again",
         {{Open}, {Status, 185'400}, {Open}},
         false,
         "unplay",
         true,
         "pauseup",
         openA + openA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeBar();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Open:
                open(SongA);
                break;
            case OpenB:
                open(SongB);
                break;
            case Cancel:
                open({});
                break;
            case Play:
                click(bar->playm);
                break;
            case Pause:
                click(bar->pausem);
                break;
            case Status:
                status(step.position);
                break;
            }
        }
        EXPECT_EQ(bar->playm->isEnabled(), c.playEnabled);
        EXPECT_EQ(look(*bar->playm), QString::fromLatin1(c.playLook));
        EXPECT_EQ(bar->pausem->isEnabled(), c.pauseEnabled);
        EXPECT_EQ(look(*bar->pausem), QString::fromLatin1(c.pauseLook));
        EXPECT_TRUE(bar->openm->isEnabled());
        EXPECT_TRUE(bar->exitm->isEnabled());
        EXPECT_EQ(media->calls, c.calls);
    }
}

TEST_F(MusicBar, OpenAsksForAnyFileAndShowsItsLengthAndTheElapsedTime)
{
    open(SongA, 754'000);
    ASSERT_EQ(dialog->shown.size(), 1);
    EXPECT_EQ(dialog->shown[0].title, QStringLiteral("打开MP3文件"));
    EXPECT_EQ(dialog->shown[0].fileName, QString());
    EXPECT_EQ(dialog->shown[0].filter, QStringLiteral("支持mp3 mpg avi wav asf wmv文件|*.*"));
    EXPECT_EQ(media->FileName(), SongA);
    EXPECT_EQ(media->DeviceType(), QString()) << "the device comes from the file";
    EXPECT_EQ(bar->curfile(), SongA);

    // The labels grow with their text.
    EXPECT_EQ(bar->Label1->Caption(), QStringLiteral(" 12: 34"));
    EXPECT_FLOAT_EQ(bar->Label1->Width(), 7 * 6 * 15);
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost 00:00"));
    EXPECT_TRUE(bar->Label3->toolTip().isEmpty()) << "set by the next notification";
    status(65'000);
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost  1: 5"));
    EXPECT_FLOAT_EQ(bar->Label2->Width(), 10 * 6 * 15);
    EXPECT_EQ(bar->Label3->toolTip(), SongA);
    EXPECT_EQ(bar->Label3->Caption(), QStringLiteral("Quindle Mp3 Player DEMO"));

    // A new file: its length at once, the elapsed time at the next notification.
    open(SongB, 185'400);
    EXPECT_EQ(bar->Label1->Caption(), QStringLiteral(" 3: 5"));
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost  1: 5"));
    EXPECT_EQ(bar->Label3->toolTip(), SongA);
    status(0);
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost  0: 0"));
    EXPECT_EQ(bar->Label3->toolTip(), SongB);
}

// The file name's tip showed a long path on one line, far wider than the
// screen.
TEST_F(MusicBar, TheFileNameTipStaysWithinTheScreen)
{
    QString deep = QStringLiteral("/home/me/音乐");
    while (deep.size() < 250)
        deep += QStringLiteral("/很长的文件夹名字 folder name");
    const QString names[] = {
        SongA,
        deep + QStringLiteral("/song.mp3"),
        QStringLiteral("/") + QString(267, QLatin1Char('x')),
    };
    const QRect screen = bar->Label3->screen()->availableGeometry();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        status(0);
        const QPoint at = bar->Label3->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, bar->Label3->mapToGlobal(at));
        QApplication::sendEvent(bar->Label3, &hover);
        ASSERT_TRUE(QToolTip::isVisible());
        // Broken into lines, not shortened.
        EXPECT_EQ(QToolTip::text().remove(QLatin1Char('\n')), name);
        if (name == SongA) {
            EXPECT_EQ(QToolTip::text(), name) << "a short name keeps its one line";
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto tip = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
            return window->inherits("QTipLabel") && window->isVisible();
        });
        ASSERT_NE(tip, windows.end());
        EXPECT_TRUE(screen.contains((*tip)->frameGeometry()))
            << (*tip)->frameGeometry().width() << " px wide";
        QToolTip::hideText();
    }
}

TEST_F(MusicBar, AFileShorterThanASecondEndsAtTheFirstNotification)
{
    open(SongA, 999);
    EXPECT_EQ(bar->Label1->Caption(), QStringLiteral(" 0: 0"));
    EXPECT_TRUE(bar->pausem->isEnabled());
    status(0);
    EXPECT_FALSE(bar->playm->isEnabled());
    EXPECT_FALSE(bar->pausem->isEnabled());
}

// Cancelling the dialog used to stop and close the file that was playing
// and leave pause enabled over nothing.
TEST_F(MusicBar, ACancelledOpenLeavesThePlayingFileAsItWas)
{
    open(SongA, 754'000);
    status(65'000);
    media->calls.clear();
    open({}, 0);
    EXPECT_EQ(dialog->shown.size(), 2);
    EXPECT_TRUE(media->calls.isEmpty());
    EXPECT_EQ(media->FileName(), SongA);
    EXPECT_EQ(bar->curfile(), SongA);
    EXPECT_EQ(bar->Label1->Caption(), QStringLiteral(" 12: 34"));
    status(66'000);
    EXPECT_EQ(bar->Label2->Caption(), QStringLiteral("Lost  1: 6"));
    EXPECT_EQ(bar->Label3->toolTip(), SongA);
}

TEST_F(MusicBar, ButtonsShowTheirPressedLookForAnyMouseButton)
{
    open(SongA);
    click(bar->pausem);
    media->calls.clear();
    // Play and pause are both enabled for a moment after the open button's
    // release; the other presses find play enabled.
    const struct {
        ImageButton* button;
        const char* down;
        const char* up;
    } buttons[] = {{bar->playm, "playdown", "playup"},
                   {bar->exitm, "exitdown", "exitup"},
                   {bar->openm, "opendown", "openup"}};
    for (const auto& b : buttons) {
        for (const Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(testing::Message() << b.down << " " << mouse);
            QTest::mousePress(b.button, mouse, {}, QPoint(7, 6));
            EXPECT_EQ(look(*b.button), QString::fromLatin1(b.down));
            // Released outside: no click.
            QTest::mouseRelease(b.button, mouse, {}, QPoint(7, 60));
            EXPECT_EQ(look(*b.button), QString::fromLatin1(b.up));
        }
    }
    EXPECT_TRUE(media->calls.isEmpty());
    EXPECT_EQ(dialog->shown.size(), 1) << "released outside, yet opened";
    EXPECT_TRUE(bar->isVisible());
    // The open button's release readied play and pause all the same.
    EXPECT_FALSE(bar->playm->isEnabled());
    EXPECT_EQ(look(*bar->playm), QStringLiteral("unplay"));
    EXPECT_TRUE(bar->pausem->isEnabled());
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("pauseup"));
    QTest::mousePress(bar->pausem, Qt::MiddleButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("pausedown"));
    QTest::mouseRelease(bar->pausem, Qt::MiddleButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("pauseup"));

    // A disabled button hears nothing.
    QTest::mousePress(bar->playm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->playm), QStringLiteral("unplay"));
    QTest::mouseRelease(bar->playm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_TRUE(media->calls.isEmpty());
}

TEST_F(MusicBar, TheSwitchAndTheLogoTakeTheBarOutOfTheTopBand)
{
    click(bar->topm);
    EXPECT_FALSE(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(bar->topm->isVisible());
    EXPECT_TRUE(bar->topn->isVisible());
    EXPECT_TRUE(bar->isVisible());
    click(bar->topn);
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(bar->topm->isVisible());
    EXPECT_FALSE(bar->topn->isVisible());

    // A press of any button on the logo, before the about box shows.
    QTest::mousePress(bar->logo, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_FALSE(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(bar->topn->isVisible());
    About* about = bar->aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->Caption(), QStringLiteral("QUINDLE"));
    EXPECT_EQ(about->programIcon->objectName(), QStringLiteral("Image1"));
    EXPECT_FLOAT_EQ(about->programIcon->Left(), 4560);
    QTest::mouseRelease(bar->logo, Qt::RightButton, {}, QPoint(4, 4));
    click(bar->logo);
    EXPECT_EQ(bar->aboutWindow(), about);
}

TEST_F(MusicBar, ExitStopsAndClosesTheDeviceAndLeavesAnOpenAboutBox)
{
    open(SongA);
    click(bar->logo);
    media->calls.clear();
    click(bar->exitm);
    EXPECT_EQ(media->calls, (QStringList{"Stop", "Close"}));
    EXPECT_FALSE(bar->isVisible());
    ASSERT_NE(bar->aboutWindow(), nullptr);
    EXPECT_TRUE(bar->aboutWindow()->isVisible());
    // The program ends with the last of them, tool windows though they are.
    EXPECT_TRUE(bar->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(bar->aboutWindow()->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(MusicBar, TheBackgroundAnchorsADragForAnyButtonTheLabelsForTheLeftOnly)
{
    bar->Move(1500, 3000);
    QTest::mousePress(bar->Label2, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_FALSE(bar->DragArmed());
    QTest::mouseRelease(bar->Label2, Qt::RightButton, {}, QPoint(10, 5));

    QTest::mousePress(bar.get(), Qt::RightButton, {}, QPoint(300, 10));
    EXPECT_TRUE(bar->DragArmed());
    EXPECT_FLOAT_EQ(bar->DownX(), 4500);
    EXPECT_FLOAT_EQ(bar->DownY(), 150);
    // The right button held moves nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(340, 15), bar->mapToGlobal(QPointF(340, 15)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.get(), &move);
    EXPECT_EQ(QPointF(bar->Left(), bar->Top()), QPointF(1500, 3000));
    QTest::mouseRelease(bar.get(), Qt::RightButton, {}, QPoint(340, 15));

    for (Label* label : {bar->Label1, bar->Label2, bar->Label3}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 4));
        EXPECT_FLOAT_EQ(bar->DownX(), 45);
        EXPECT_FLOAT_EQ(bar->DownY(), 60);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 4));
    }
}

} // namespace
