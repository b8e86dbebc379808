#include "companions/flashplayer/flashplayerbar.h"

#include <string_view>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/moviewindow.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "tests/companions/barfixture.h"
#include "tests/companions/recordingflash.h"
#include "tests/support/printers.h"

namespace {

const QString StartCaption =
    QStringLiteral("File Name:The Kerrowin Ver1.25 Flash Player (Kerrowin专用)");
const QString MovieA = QStringLiteral("/home/me/动画/first.swf");
const QString MovieB = QStringLiteral("/home/me/动画/second movie.swf");
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Purple = 0xC000C0;

TEST(QuindleFPictures, HaveTheirDesignedSizesAndOpacity)
{
    const struct {
        const char* name;
        QSize size;
        const char* look; // the format the workshop drew it in
    } pictures[] = {
        {"quindlef/bar.pixels", {538, 21}, "png"},
        {"quindlef/marquee.pixels", {279, 15}, "png"},
        {"quindlef/logo.pixels", {9, 9}, "gif"},
        {"quindlef/icon.pixels", {48, 48}, "png"},
        {"companions/open_up.pixels", {14, 12}, "png"},
        {"companions/open_down.pixels", {14, 12}, "png"},
        {"companions/play_up.pixels", {14, 12}, "png"},
        {"companions/play_down.pixels", {14, 12}, "png"},
        {"companions/play_grey.pixels", {14, 12}, "png"},
        {"companions/pause_up.pixels", {14, 12}, "png"},
        {"companions/pause_down.pixels", {14, 12}, "png"},
        {"companions/pause_grey.pixels", {14, 12}, "png"},
        {"companions/exit_up.pixels", {14, 12}, "png"},
        {"companions/exit_down.pixels", {14, 12}, "png"},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image =
            CompiledInPicture(QStringLiteral(":/pictures/") + QString::fromLatin1(picture.name))
                .toImage();
        EXPECT_EQ(image.size(), picture.size);
        // The bar's bitmaps are opaque, 24-bit colour.
        if (picture.look == std::string_view("png")) {
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

class QuindleFBar : public BarFixture<FlashPlayerBar> {
protected:
    QuindleFBar() { makeBar(); }

    void makeBar()
    {
        show(std::make_unique<FlashPlayerBar>(scriptedDialog(), RecordingFlash::maker(calls)));
    }

    // Which holder's picture the button shows.
    QString look(const Image& button) const
    {
        return holderShown(button, {bar->openup, bar->opendown, bar->playup, bar->playdown,
                                    bar->noplay, bar->pauseup, bar->pausedown, bar->nopause,
                                    bar->exitup, bar->exitdown});
    }

    QStringList calls;
};

TEST_F(QuindleFBar, StartsIdleWithTheStartCaptionScrolling)
{
    EXPECT_EQ(bar->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(bar->Caption(), QStringLiteral("QuindleF"));
    EXPECT_EQ(bar->size(), QSize(538, 21));
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::Tool)) << "a taskbar button";
    EXPECT_EQ(bar->Picture().size(), QSize(538, 21));
    EXPECT_EQ(bar->movieWindow(), nullptr);

    EXPECT_EQ(look(*bar->openm), QStringLiteral("openup"));
    EXPECT_EQ(look(*bar->exitm), QStringLiteral("exitup"));
    const struct {
        ImageButton* button;
        float left;
        const char* tip;
    } buttons[] = {{bar->openm, 7080, "打开文件"},
                   {bar->playm, 7320, "播放"},
                   {bar->pausem, 7560, "暂停"},
                   {bar->exitm, 7800, "退出"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.tip);
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_EQ(QRectF(b.button->Left(), b.button->Top(), b.button->Width(), b.button->Height()),
                  QRectF(b.left, 75, 210, 180));
    }

    EXPECT_EQ(bar->Lname->Caption(), StartCaption);
    EXPECT_EQ(bar->Llogo->Caption(), QStringLiteral("QUINDLE FLASH"));
    EXPECT_EQ(bar->Lname->ForeColor(), White);
    EXPECT_EQ(bar->Llogo->ForeColor(), White);
    EXPECT_EQ(bar->Timer1->Interval(), 150);
    QSignalSpy ticks(bar->Timer1, &Timer::Tick);
    ASSERT_TRUE(ticks.wait(1000));
    EXPECT_FLOAT_EQ(bar->Lname->Left(), -20.0f * float(ticks.count()));
}

TEST_F(QuindleFBar, PlayAndPauseFollowTheirStateTable)
{
    enum Step { Open, OpenB, Cancel, Play, Pause };
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool playEnabled;
        const char* playLook;
        bool pauseEnabled;
        const char* pauseLook;
        QString caption;
        std::uint32_t colour;
        QStringList calls;
    } cases[] = {
        {"grey play and pause do nothing",
         {Play, Pause},
         false,
         "noplay",
         false,
         "nopause",
         StartCaption,
         White,
         {}},
        {"an open plays",
         {Open},
         false,
         "noplay",
         true,
         "pauseup",
         MovieA,
         Purple,
         {"Movie=" + MovieA}},
        // A cancel leaves the movie, the marquee and the buttons as they were.
        {"a cancel at start", {Cancel}, false, "noplay", false, "nopause", StartCaption, White, {}},
        {"a cancel while playing",
         {Open, Cancel},
         false,
         "noplay",
         true,
         "pauseup",
         MovieA,
         Purple,
         {"Movie=" + MovieA}},
        {"pause",
         {Open, Pause},
         true,
         "playup",
         false,
         "nopause",
         MovieA,
         Purple,
         {"Movie=" + MovieA, "Stop"}},
        {"pause, then play",
         {Open, Pause, Play},
         false,
         "noplay",
         true,
         "pauseup",
         MovieA,
         Purple,
         {"Movie=" + MovieA, "Stop", "Play"}},
        {"a cancel while paused",
         {Open, Pause, Cancel},
         true,
         "playup",
         false,
         "nopause",
         MovieA,
         Purple,
         {"Movie=" + MovieA, "Stop"}},
        {"an open while paused plays",
         {Open, Pause, OpenB},
         false,
         "noplay",
         true,
         "pauseup",
         MovieB,
         Purple,
         {"Movie=" + MovieA, "Stop", "Movie=" + MovieB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        makeBar();
        for (const Step step : c.steps) {
            switch (step) {
            case Open:
                open(MovieA);
                break;
            case OpenB:
                open(MovieB);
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
            }
        }
        EXPECT_EQ(bar->playm->isEnabled(), c.playEnabled);
        EXPECT_EQ(look(*bar->playm), QString::fromLatin1(c.playLook));
        EXPECT_EQ(bar->pausem->isEnabled(), c.pauseEnabled);
        EXPECT_EQ(look(*bar->pausem), QString::fromLatin1(c.pauseLook));
        EXPECT_TRUE(bar->openm->isEnabled());
        EXPECT_TRUE(bar->exitm->isEnabled());
        EXPECT_EQ(bar->Lname->Caption(), c.caption);
        EXPECT_EQ(bar->Lname->ForeColor(), c.colour);
        EXPECT_EQ(bar->Llogo->ForeColor(), c.colour);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(QuindleFBar, OpenAsksForAFlashMovieAndShowsTheMovieWindowEvenOnCancel)
{
    open({});
    ASSERT_EQ(dialog->shown.size(), 1);
    EXPECT_EQ(dialog->shown[0].title, QStringLiteral("打开文件"));
    EXPECT_EQ(dialog->shown[0].fileName, QString());
    EXPECT_EQ(dialog->shown[0].filter, QStringLiteral("Flash动画（＊.swf）|*.swf"));
    MovieWindow* movie = bar->movieWindow();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isVisible());
    EXPECT_EQ(movie->Caption(), QStringLiteral("QUINDLEF"));
    EXPECT_FALSE(movie->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(movie->windowIcon().isNull());

    // Later opens bring the same window back.
    movie->hide();
    open(MovieA);
    EXPECT_EQ(bar->movieWindow(), movie);
    EXPECT_TRUE(movie->isVisible());
    EXPECT_EQ(movie->ShockwaveFlash1->Movie(), MovieA);
}

TEST_F(QuindleFBar, TheMovieFillsTheMovieWindowAtAnySize)
{
    open(MovieA);
    MovieWindow* movie = bar->movieWindow();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->size(), QSize(414, 267));
    const QSize sizes[] = {{414, 267}, {800, 600}, {120, 30}, {1, 1}, {333, 777}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        movie->resize(size);
        const FlashControl& flash = *movie->ShockwaveFlash1;
        EXPECT_EQ(QRectF(flash.Left(), flash.Top(), flash.Width(), flash.Height()),
                  QRectF(0, 0, size.width() * 15, size.height() * 15));
        EXPECT_EQ(flash.geometry(), movie->rect());
    }
}

TEST_F(QuindleFBar, PlayAndPauseAfterTheMovieWindowWasClosedShowNothing)
{
    open(MovieA);
    QPointer<MovieWindow> first = bar->movieWindow();
    first->resize(700, 500);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(first);
    EXPECT_EQ(bar->movieWindow(), nullptr);

    calls.clear();
    click(bar->pausem);
    EXPECT_EQ(calls, QStringList{QStringLiteral("Stop")});
    EXPECT_TRUE(bar->playm->isEnabled());
    EXPECT_FALSE(bar->pausem->isEnabled());
    MovieWindow* hidden = bar->movieWindow();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->ShockwaveFlash1->Movie(), QString());

    // The next open shows that window, at its design size.
    open(MovieB);
    EXPECT_EQ(bar->movieWindow(), hidden);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->size(), QSize(414, 267));
}

TEST_F(QuindleFBar, ButtonsShowTheirPressedLookAndClickOnlyWhenReleasedOverThem)
{
    // Disabled, play hears no press.
    QTest::mousePress(bar->playm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->playm), QStringLiteral("noplay"));
    QTest::mouseRelease(bar->playm, Qt::LeftButton, {}, QPoint(7, 6));

    QTest::mousePress(bar->openm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->openm), QStringLiteral("opendown"));
    QTest::mouseRelease(bar->openm, Qt::LeftButton, {}, QPoint(7, 60));
    EXPECT_EQ(look(*bar->openm), QStringLiteral("openup"));
    EXPECT_TRUE(dialog->shown.isEmpty()) << "released outside, yet opened";

    open(MovieA);
    calls.clear();
    // Pressed, then released outside: grey but still enabled, and no pause.
    QTest::mousePress(bar->pausem, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("pausedown"));
    QTest::mouseRelease(bar->pausem, Qt::LeftButton, {}, QPoint(-40, 6));
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("nopause"));
    EXPECT_TRUE(bar->pausem->isEnabled());
    // A middle click does the same.
    click(bar->pausem, Qt::MiddleButton);
    EXPECT_EQ(look(*bar->pausem), QStringLiteral("nopause"));
    EXPECT_TRUE(bar->pausem->isEnabled());
    EXPECT_TRUE(calls.isEmpty());

    // A right click is a click.
    click(bar->pausem, Qt::RightButton);
    EXPECT_EQ(calls, QStringList{QStringLiteral("Stop")});
    QTest::mousePress(bar->playm, Qt::RightButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->playm), QStringLiteral("playdown"));
    QTest::mouseRelease(bar->playm, Qt::RightButton, {}, QPoint(7, 6));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Stop"), QStringLiteral("Play")}));
    EXPECT_FALSE(bar->playm->isEnabled());

    QTest::mousePress(bar->exitm, Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_EQ(look(*bar->exitm), QStringLiteral("exitdown"));
    QTest::mouseRelease(bar->exitm, Qt::LeftButton, {}, QPoint(7, 60));
    EXPECT_EQ(look(*bar->exitm), QStringLiteral("exitup"));
}

TEST_F(QuindleFBar, TheMarqueeStepsLeftAndWrapsOnlyOnceTheTextHasLeftTheBox)
{
    bar->Timer1->setEnabled(false);
    Label& name = *bar->Lname;
    name.setLeft(0);
    name.setWidth(4395);
    for (int tick = 0; tick < 219; ++tick)
        emit bar->Timer1->Tick();
    EXPECT_FLOAT_EQ(name.Left(), -4380);
    emit bar->Timer1->Tick();
    EXPECT_FLOAT_EQ(name.Left(), 2855) << "the box is " << bar->Pbox->Width() << " wide";
    emit bar->Timer1->Tick();
    EXPECT_FLOAT_EQ(name.Left(), 2835);
}

TEST_F(QuindleFBar, AnOpenedPathGoesOnFromWhereTheMarqueeStood)
{
    bar->Timer1->setEnabled(false);
    for (int tick = 0; tick < 7; ++tick)
        emit bar->Timer1->Tick();
    open(MovieB);
    EXPECT_FLOAT_EQ(bar->Lname->Left(), -140);
    EXPECT_EQ(bar->Lname->Caption(), MovieB);
    // The label is as wide as its caption, so it wraps when its end has gone.
    const QFontMetrics metrics(bar->Lname->font());
    EXPECT_FLOAT_EQ(bar->Lname->Width(), float(metrics.horizontalAdvance(MovieB) * 15));
    EXPECT_EQ(bar->Lname->parentWidget(), bar->Pbox);
}

TEST_F(QuindleFBar, TheLogoOpensOneAboutBox)
{
    click(bar->logo);
    About* about = bar->aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->Caption(), QStringLiteral("QUINDLEF"));
    EXPECT_EQ(about->programIcon->objectName(), QStringLiteral("Iico"));
    QTest::mousePress(bar->logo, Qt::RightButton, {}, QPoint(4, 4));
    QTest::mouseRelease(bar->logo, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(bar->aboutWindow(), about);
}

TEST_F(QuindleFBar, TheExitButtonOrClosingTheBarEndsTheProgram)
{
    QSignalSpy ends(bar.get(), &FlashPlayerBar::ProgramEnd);
    click(bar->exitm);
    EXPECT_EQ(ends.count(), 1);
    bar->close();
    EXPECT_EQ(ends.count(), 2);
}

TEST_F(QuindleFBar, TheTitleAndTheBarSurfaceDragTheBar)
{
    bar->Move(1500, 3000);
    QTest::mousePress(bar->Llogo, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(bar->DragArmed());
    EXPECT_FLOAT_EQ(bar->DownX(), 150);
    EXPECT_FLOAT_EQ(bar->DownY(), 75);
    QTest::mouseRelease(bar->Llogo, Qt::LeftButton, {}, QPoint(10, 5));

    QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_FLOAT_EQ(bar->DownX(), 4500);
    EXPECT_FLOAT_EQ(bar->DownY(), 150);
}

// The marquee's Chinese came from whatever face the system fell back on, at
// 10 pixels a hinted sans whose strokes went missing at the top; in Song it
// was cut at the top by a line one em high. It is drawn in Song, on a line
// that holds every glyph whole.
TEST_F(QuindleFBar, EveryGlyphOfTheMarqueeIsWhole)
{
    bar->Timer1->setEnabled(false);
    const QColor purple(0xC0, 0, 0xC0);
    const auto inkOf = [&](const QImage& image) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) == purple;
        }
        return ink;
    };
    // Blanks at both ends keep the glyphs clear of the box's sides.
    for (const QString& caption : {QStringLiteral(" (Kerrowin专用) "),
                                   QStringLiteral(" /home/我的文档/动画片/第一部.swf ")}) {
        SCOPED_TRACE(caption.toStdString());
        open(caption);
        bar->Lname->setLeft(0);
        ASSERT_LE(bar->Lname->Width(), bar->Pbox->Width());

        QTextLayout layout(caption, bar->Lname->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const qsizetype chinese = caption.indexOf(QRegularExpression(QStringLiteral("\\p{Han}")));
        const QList<QGlyphRun> runs = layout.glyphRuns(int(chinese), 1);
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_EQ(runs[0].rawFont().familyName().toLower(), QStringLiteral("ar pl sungtil gb"));

        QImage whole(400, 60, QImage::Format_RGB32);
        whole.fill(Qt::black);
        QPainter painter(&whole);
        painter.setFont(bar->Lname->font());
        painter.setPen(purple);
        painter.drawText(QPoint(0, 30), caption);
        painter.end();
        EXPECT_EQ(inkOf(bar->Pbox->grab().toImage()), inkOf(whole));
    }
}

} // namespace
