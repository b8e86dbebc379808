/*
 * Tests the program's Main window, which the fixture's main() takes from the window registry under
 * "main". At the start, /config/sta.dat decides which picture shows and what the toggle button
 * says. Each toggle swaps the pictures and stores the state again. The start also asks for the
 * scroll bar to be registered, which the fixture records in started instead of running it. The
 * Ttry timer preloads every topic window while the Igo bar grows, and Timer1 ends the program.
 */
#include "shell/main.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "platform/image.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "tests/support/clicks.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/unusualfiles.h"
#include "tests/support/writefailures.h"

namespace {

class MainWindow : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
};

} // namespace

TEST_F(MainWindow, StartShowsThePictureTheStateFileNames)
{
    // A state of 1, or one that reads as no number, shows the built-in picture with 关 于. 0 shows
    // the alternative. Any other number shows no picture but still has the caption 相 惜: "2" gives
    // false, false.
    const struct {
        const char* what;
        std::optional<QByteArray> file;
        bool builtIn;
        bool alternative;
        const char* caption;
    } cases[] = {
        {"no file", std::nullopt, true, false, "关 于"},
        {"1", QByteArray("1\r\n"), true, false, "关 于"},
        {"0", QByteArray("0\r\n"), false, true, "相 惜"},
        {"2", QByteArray("2\r\n"), false, false, "相 惜"},
        {"-1", QByteArray("-1\r\n"), false, false, "相 惜"},
        {"a word", QByteArray("\"abc\"\r\n"), true, false, "关 于"},
        {"empty", QByteArray(), true, false, "关 于"},
        // Any other number, however large, shows neither picture.
        {"32768", QByteArray("32768\r\n"), false, false, "相 惜"},
        {"70000", QByteArray("70000\r\n"), false, false, "相 惜"},
        {"-40000", QByteArray("-40000\r\n"), false, false, "相 惜"},
        {"1.5", QByteArray("1.5\r\n"), false, false, "相 惜"},
        // The end of the file, a lone LF or a lone CR ends the line as CR LF does.
        {"0 at the end", QByteArray("0"), false, true, "相 惜"},
        {"0 LF", QByteArray("0\n"), false, true, "相 惜"},
        {"0 CR", QByteArray("0\r"), false, true, "相 惜"},
        {"30 at the end", QByteArray("30"), false, false, "相 惜"},
        {"30 LF", QByteArray("30\n"), false, false, "相 惜"},
        {"30 CR", QByteArray("30\r"), false, false, "相 惜"},
        // Words that a number conversion might take for a value.
        {"nan", QByteArray("nan\r\n"), true, false, "关 于"},
        {"NaN", QByteArray("NaN\r\n"), true, false, "关 于"},
        {"inf", QByteArray("inf\r\n"), true, false, "关 于"},
        {"-inf", QByteArray("-inf\r\n"), true, false, "关 于"},
    };
    for (const auto& c : cases) {
        // A fresh folder and registry for each case, so that Main's start reads this case's state
        // file and not the fixture's.
        TestProgramFolder fresh;
        if (c.file)
            fresh.write("/config/sta.dat", *c.file);
        WindowRegistry windows(fresh.folder());
        windows.add("main", [](WindowRegistry& r) { return new Main(r); });
        auto* main = windows.window<Main>("main");
        EXPECT_EQ(main->Idef->Visible(), c.builtIn) << c.what;
        EXPECT_EQ(main->Image2->Visible(), c.alternative) << c.what;
        EXPECT_EQ(main->xpcmdbutton1->Caption(), QString::fromUtf8(c.caption)) << c.what;
    }
}

TEST_F(MainWindow, StartReadsNoFileThatIsNoRegularFile)
{
    // Opened, each FIFO would hold up the start until a writer came; the
    // feeders hand them the alternative state and its picture.
    TestProgramFolder built;
    // A copy of the real picture's bytes, for the feeder to hand over.
    built.copyFromBuild("/data/sa.rar");
    const FifoFeeder state(folder.path("/config/sta.dat"), "0\r\n");
    const FifoFeeder picture(folder.path("/data/sa.rar"), built.read("/data/sa.rar"));
    // The start read neither FIFO: the built-in picture and its caption stay, as if there were no
    // file.
    EXPECT_TRUE(main()->Idef->Visible());
    EXPECT_FALSE(main()->Image2->Visible());
    EXPECT_EQ(main()->xpcmdbutton1->Caption(), QStringLiteral("关 于"));
    main()->Show();
    click(main()->xpcmdbutton1);
    EXPECT_TRUE(main()->Image2->Visible());
    // After the toggle the alternative is visible but empty, because the picture FIFO is not read
    // either.
    EXPECT_TRUE(main()->Image2->Picture().isNull());
}

// The alternative picture is read when it is first shown, at the start or at
// the first toggle, and only then.
TEST_F(MainWindow, TheAlternativePictureIsReadWhenFirstShown)
{
    folder.copyFromBuild("/data/sa.rar");
    // The picture file is there, yet it is not read before the alternative is first shown.
    EXPECT_TRUE(main()->Image2->Picture().isNull());
    main()->Show();
    click(main()->xpcmdbutton1);
    EXPECT_EQ(main()->Image2->Picture().size(), QSize(491, 265));

    TestProgramFolder alternative;
    alternative.copyFromBuild("/data/sa.rar");
    alternative.write("/config/sta.dat", "0\r\n");
    WindowRegistry windows(alternative.folder());
    windows.add("main", [](WindowRegistry& r) { return new Main(r); });
    // A state of 0 shows the alternative at the start, so its picture is read then.
    EXPECT_EQ(windows.window<Main>("main")->Image2->Picture().size(), QSize(491, 265));
}

TEST_F(MainWindow, StartRegistersTheScrollBar)
{
    main();
    // Exactly one program is started: Regsvr32.exe, with the control's path inside the program
    // folder and /s.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, QStringLiteral("Regsvr32.exe"));
    EXPECT_EQ(started[0].arguments,
              (QStringList{folder.path("/source/XPVScroll.ocx"), QStringLiteral("/s")}));
}

TEST_F(MainWindow, ToggleSwapsThePicturesAndStoresTheState)
{
    main()->Show();
    click(main()->xpcmdbutton1);
    EXPECT_TRUE(main()->Image2->Visible());
    EXPECT_FALSE(main()->Idef->Visible());
    EXPECT_EQ(main()->xpcmdbutton1->Caption(), QStringLiteral("相 惜"));
    // The alternative is stored as 0, and toggling back stores 1.
    EXPECT_EQ(folder.read("/config/sta.dat"), QByteArray("0\r\n"));

    click(main()->xpcmdbutton1);
    EXPECT_TRUE(main()->Idef->Visible());
    EXPECT_EQ(main()->xpcmdbutton1->Caption(), QStringLiteral("关 于"));
    EXPECT_EQ(folder.read("/config/sta.dat"), QByteArray("1\r\n"));
}

TEST_F(MainWindow, ToggleWithoutAConfigFolderStillSwaps)
{
    QDir(folder.path("/config")).removeRecursively();
    main()->Show();
    click(main()->xpcmdbutton1);
    EXPECT_TRUE(main()->Image2->Visible());
    // The pictures swap, and the missing config folder is not made for the state.
    EXPECT_FALSE(folder.exists("/config"));
}

// Every way the state write fails: the pictures still swap, and the state
// stored before stays for the next start.
TEST_F(MainWindow, ToggleWhoseStateCannotBeStoredStillSwapsAndKeepsTheOldState)
{
    main()->Show();
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        // Taken on every pass, because each click flips the pictures.
        const bool builtIn = main()->Idef->Visible();
        const BlockedWrite blocked(failure.kind, folder.path("/config/sta.dat"),
                                   QByteArray("1\r\n"));
        if (!blocked.holds())
            continue;
        click(main()->xpcmdbutton1);
        EXPECT_NE(main()->Idef->Visible(), builtIn);
        // Only for a read-only file and a full disk is the stored state checked to still be the
        // old "1".
        if (failure.kind == WriteFailure::ReadOnlyFile || failure.kind == WriteFailure::FullDisk) {
            EXPECT_EQ(folder.read("/config/sta.dat"), QByteArray("1\r\n"));
        }
    }
}

TEST_F(MainWindow, PreloadCreatesEveryTopicWindowOnceWhileTheBarGrows)
{
    Main* m = main();
    m->Show(); // a hidden bar hears of no resize
    QList<float> widths;
    // Records Igo's width at each resize and lets the event through.
    struct Watch : QObject {
        Image* igo;
        QList<float>* widths;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                *widths << igo->Width();
            return false;
        }
    } watch;
    watch.igo = m->Igo;
    watch.widths = &widths;
    m->Igo->installEventFilter(&watch);

    QSignalSpy ticks(m->Ttry, &Timer::Tick);
    ASSERT_TRUE(ticks.wait(2000));
    // The bar's width is its percentage of 3000: 10% gives 300, and the 97% step gives 2910.
    EXPECT_EQ(widths, (QList<float>{300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2910, 3000}));
    EXPECT_FALSE(m->Pgo->Visible());
    EXPECT_FALSE(m->Igo->Visible());
    EXPECT_FALSE(m->Ttry->isTicking());
    // Each preloaded window is made exactly once and stays hidden.
    for (const QString& name : Main::preloadedWindows()) {
        EXPECT_EQ(windows().creations(name), 1) << name.toStdString();
        EXPECT_FALSE(windows().existing(name)->isVisible()) << name.toStdString();
    }
}

TEST(Preload, KeepsTheDesignedGroupsAndRefusesStepsThatLoseAWindow)
{
    // Each group's windows, and the percentage the bar shows after it.
    const QList<QPair<QStringList, int>> designed = {
        {{"bla", "stcha"}, 10},
        {{"sthigh", "blliv"}, 20},
        {{"blmix", "chtest"}, 30},
        {{"cocha", "colive"}, 40},
        {{"cowomen", "fout", "ftest"}, 50},
        {{"stbase"}, 60},
        {{"blbase"}, 70},
        {{"chbase"}, 80},
        {{"cobase"}, 97},
        {{"fbase"}, 100},
    };
    // Steps gather into the open group until one with a nonzero percent closes it and opens the
    // next. The empty group left open after the last step is dropped at the end.
    QList<QPair<QStringList, int>> groups = {{}};
    for (const Main::PreloadStep& step : PreloadSteps) {
        groups.back().first << step.window.toString();
        if (step.percent > 0) {
            groups.back().second = step.percent;
            groups.emplaceBack();
        }
    }
    groups.removeLast();
    EXPECT_EQ(groups, designed);

    // blmix named twice and blliv never; a window that is no topic window; one
    // left out.
    auto twice = PreloadSteps;
    // Step 3 is blliv. Naming blmix there lists blmix twice and blliv not at all.
    twice[3].window = u"blmix";
    EXPECT_FALSE(preloadsEveryTopicWindowOnce(twice));
    auto unknown = PreloadSteps;
    unknown[3].window = u"main";
    EXPECT_FALSE(preloadsEveryTopicWindowOnce(unknown));
    // The designed groups name 16 windows, so the first 15 steps leave fbase out.
    EXPECT_FALSE(preloadsEveryTopicWindowOnce(std::span(PreloadSteps).first(15)));
    EXPECT_TRUE(preloadsEveryTopicWindowOnce(PreloadSteps));
}

TEST_F(MainWindow, ExitTimerEndsTheProgram)
{
    QSignalSpy end(main(), &Main::ProgramEnd);
    // Timer1 is idle until an exit is asked for. RequestExit gives it 300 ms, and ProgramEnd is
    // then sent once.
    EXPECT_EQ(main()->Timer1->Interval(), 0);
    main()->RequestExit();
    EXPECT_EQ(main()->Timer1->Interval(), 300);
    EXPECT_TRUE(end.wait(2000));
    EXPECT_EQ(end.count(), 1);
}
