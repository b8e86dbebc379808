// Start-up figures of the main program: how long from a process's start until
// its first window is on screen, for Kerrowin's main window and for a bare Qt
// window beside it, how long the preload of the topic windows takes, and how
// long a switch from the main window to the longest article's page takes the
// first time and again, and, in runs of their own, how long each profile and
// pair text takes to show and how much memory all of it costs. The
// main window starts as the program does: from the built program folder, with
// its pictures and data, and with programs started for real.
//
// Run it where a display is available (xvfb-run -a build/bench/startup_bench);
// each figure is the median of several fresh processes.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "bench/benchsupport.h"
#include "platform/appsetup.h"
#include "platform/fonts.h"
#include "bloodtype/pairs_texts.h"
#include "platform/programstart.h"
#include "platform/timer.h"
#include "shell/messagecalls.h"
#include "starprofiles/profiletexts.h"
#include "shell/windowchrome.h"
#include "shell/main.h"
#include "app/programwindows.h"
#include "shell/menutable.h"
#include "shell/windowregistry.h"

namespace {

constexpr int Runs = 15;
constexpr int ContentRuns = 5;
// The menu entry of the astrology theory page, the longest article.
constexpr int TheoryPageEntry = 3;

// Watches a window for its first paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) { window->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// From the call until the window has painted, in ms.
double untilPainted(QWidget* window, const std::function<void()>& action)
{
    const PaintWatch watch(window);
    QElapsedTimer clock;
    clock.start();
    action();
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// From the choice in the main window's menu until the page has painted itself
// and its controls, in ms.
double switchToPage(Main* main, QWidget* page)
{
    const PaintWatch watch(page);
    QElapsedTimer clock;
    clock.start();
    main->SmartNetXpButton1_ItemClick(TheoryPageEntry);
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void report(const char* figure, double ms)
{
    std::printf("%s %.3f\n", figure, ms);
    std::fflush(stdout);
}

int runKerrowin(int argc, char** argv)
{
    fonts::UseOnlyTheProgramsFonts();
    QApplication app(argc, argv);
    SetUpApplication();
    WindowRegistry windows(ProgramFolder(QStringLiteral(KERROWIN_PROGRAM_FOLDER)));
    addProgramWindows(windows);
    auto* main = windows.window<Main>(QStringLiteral("main"));
    FirstPaint watch(main);
    // The preload is timed on its own below, not left to the timer.
    main->Ttry->setEnabled(false);
    main->Show();
    QTimer::singleShot(300, &app, [&] {
        QElapsedTimer clock;
        clock.start();
        emit main->Ttry->Tick();
        report("preload", static_cast<double>(clock.nsecsElapsed()) / 1e6);
        auto* page =
            qobject_cast<WindowChrome*>(windows.window(menu::entries()[TheoryPageEntry].window));
        report("first-visit", switchToPage(main, page));
        main->Show();
        page->Hide();
        QCoreApplication::processEvents();
        report("repeat-visit", switchToPage(main, page));
        QCoreApplication::quit();
    });
    return app.exec();
}

// Every topic window visited, then every profile text and every pair text
// shown once in its message window as the windows show them, each timed from
// the call until its window has painted; then the peak memory.
int runContents(int argc, char** argv)
{
    fonts::UseOnlyTheProgramsFonts();
    QApplication app(argc, argv);
    SetUpApplication();
    SetProgramStarter([](const ProgramCommand&) {});
    WindowRegistry windows(ProgramFolder(QStringLiteral(KERROWIN_PROGRAM_FOLDER)));
    addProgramWindows(windows);
    auto* main = windows.window<Main>(QStringLiteral("main"));
    main->Show();
    emit main->Ttry->Tick();
    for (const menu::Entry& entry : menu::entries()) {
        if (Form* page = entry.window.isEmpty() ? nullptr : windows.window(entry.window)) {
            page->Show();
            QCoreApplication::processEvents();
            page->Hide();
        }
    }

    // Modeless, so no nested loop waits for an OK; the work is the same.
    std::vector<double> cells;
    for (int topic = 0; topic < starprofiles::TopicCount; ++topic) {
        for (const QString& sign : starprofiles::signs()) {
            const QString text = starprofiles::profileText(topic, sign);
            switch (starprofiles::profileWindow(topic, sign)) {
            case starprofiles::Window::Msg:
                messages::fillMsg(windows, text, {480, std::nullopt, std::nullopt});
                cells.push_back(untilPainted(windows.window(QStringLiteral("msg")), [&] {
                    windows.window(QStringLiteral("msg"))->Show();
                }));
                break;
            case starprofiles::Window::Msgmid:
                messages::fillMsgmid(windows, text);
                cells.push_back(untilPainted(windows.window(QStringLiteral("msgmid")), [&] {
                    windows.window(QStringLiteral("msgmid"))->Show();
                }));
                break;
            case starprofiles::Window::Msgmid2:
                cells.push_back(untilPainted(windows.window(QStringLiteral("msgmid2")), [&] {
                    messages::showInMsgmid2(windows, text, {400, std::nullopt, std::nullopt},
                                            messages::Showing::Modeless);
                }));
                break;
            case starprofiles::Window::Msgbig:
                cells.push_back(untilPainted(windows.window(QStringLiteral("msgbig")), [&] {
                    messages::showInMsgbig(windows, text, 4500, messages::Showing::Modeless);
                }));
                break;
            }
            for (const char* name : {"msg", "msgmid", "msgmid2", "msgbig"}) {
                if (Form* open = windows.existing(QString::fromLatin1(name)))
                    open->Hide();
            }
        }
    }
    std::vector<double> pairs;
    for (int section = 1; section <= pairs_texts::SectionCount; ++section) {
        for (int entry = 0; entry < pairs_texts::entryCount(section); ++entry) {
            const QString text = pairs_texts::pairText(section, entry);
            const std::optional<float> height = pairs_texts::pairHeight(section, entry);
            if (section == 1) {
                pairs.push_back(untilPainted(windows.window(QStringLiteral("msgmid2")), [&] {
                    messages::showInMsgmid2(windows, text, {std::nullopt, height, std::nullopt},
                                            messages::Showing::Modeless);
                }));
            } else {
                pairs.push_back(untilPainted(windows.window(QStringLiteral("msgbig")), [&] {
                    messages::showInMsgbig(windows, text, height, messages::Showing::Modeless);
                }));
            }
            for (const char* name : {"msgmid2", "msgbig"}) {
                if (Form* open = windows.existing(QString::fromLatin1(name)))
                    open->Hide();
            }
        }
    }
    // Peak memory is taken before the display's own pauses are measured for
    // scale: a bare window of the largest message window's size, shown and
    // hidden as often as the texts were.
    reportPeakMemory();
    QWidget bareWindow;
    bareWindow.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    bareWindow.setFixedSize(windows.window(QStringLiteral("msgbig"))->size());
    std::vector<double> bareShows;
    while (bareShows.size() < cells.size() + pairs.size()) {
        bareShows.push_back(untilPainted(&bareWindow, [&] { bareWindow.show(); }));
        bareWindow.hide();
        QCoreApplication::processEvents();
    }
    for (const double ms : cells)
        report("profile", ms);
    for (const double ms : pairs)
        report("pair", ms);
    report("bare-show", *std::max_element(bareShows.begin(), bareShows.end()));
    return 0;
}

struct Figures {
    std::vector<double> shown;
    std::map<QByteArray, std::vector<double>> reported;
};

void measureOnce(const QString& mode, Figures& figures)
{
    const ChildRun run = runChildUntilShown({QStringLiteral("--child"), mode});
    figures.shown.push_back(run.shownMs);
    for (const QByteArray& line : run.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] != "shown")
            figures.reported[words[0]].push_back(words[1].toDouble());
    }
}

// Each text's time as the fastest of the runs, from all runs' times one run
// after another. Every run is a fresh process, so each time is still the
// text's first showing; a pause of the machine's own counts only if it hit
// the same text in every run.
std::vector<double> fastestOfRuns(const std::vector<double>& times, int runs)
{
    const auto perRun = times.size() / static_cast<std::size_t>(runs);
    std::vector<double> fastest(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(perRun));
    for (std::size_t i = perRun; i < times.size(); ++i)
        fastest[i % perRun] = std::min(fastest[i % perRun], times[i]);
    return fastest;
}

void printTextTimes(const char* what, const std::vector<double>& times, int runs)
{
    const std::vector<double> fastest = fastestOfRuns(times, runs);
    std::printf("  %s: median %.2f ms, slowest %.2f ms (target 16 ms); slowest single showing "
                "%.2f ms\n",
                what, median(fastest), *std::max_element(fastest.begin(), fastest.end()),
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        if (mode == "bare")
            return runBareWindow(argc, argv, QSize(534, 360));
        if (mode == "contents")
            return runContents(argc, argv);
        return runKerrowin(argc, argv);
    }

    QCoreApplication app(argc, argv);
    // Taking turns spreads whatever else the machine does over both alike.
    Figures bare;
    Figures kerrowin;
    for (int i = 0; i < Runs; ++i) {
        measureOnce(QStringLiteral("bare"), bare);
        measureOnce(QStringLiteral("kerrowin"), kerrowin);
    }
    const double bareShown = median(bare.shown);
    const double shown = median(kerrowin.shown);
    std::printf("process start to window shown, median of %d runs:\n", Runs);
    std::printf("  bare Qt window       %8.1f ms\n", bareShown);
    std::printf("  Kerrowin main window %8.1f ms  (%.2f x the bare window; target 1.5 x)\n", shown,
                bareShown > 0 ? shown / bareShown : 0.0);
    std::printf("preload of the 16 topic windows, median: %.1f ms (target 60 ms)\n",
                median(kerrowin.reported["preload"]));
    std::printf("switch from the main window to the astrology page until it is painted, "
                "median (target 16 ms):\n");
    std::printf("  first visit  %6.2f ms\n", median(kerrowin.reported["first-visit"]));
    std::printf("  repeat visit %6.2f ms\n", median(kerrowin.reported["repeat-visit"]));

    Figures contents;
    for (int i = 0; i < ContentRuns; ++i)
        measureOnce(QStringLiteral("contents"), contents);
    const double bareMemory = median(bare.reported["peak-memory"]);
    const double memory = median(contents.reported["peak-memory"]);
    std::printf("every topic window visited and every profile and pair text shown once, "
                "in %d runs; a text's time from the call until its window has painted is the "
                "fastest of the runs:\n",
                ContentRuns);
    printTextTimes("a profile text", contents.reported["profile"], ContentRuns);
    printTextTimes("a pair text   ", contents.reported["pair"], ContentRuns);
    std::printf("  a bare window shown as often, slowest showing of a run, median: %.2f ms\n",
                median(contents.reported["bare-show"]));
    std::printf("  peak memory, median: %.0f KiB (%.2f x the bare window's %.0f KiB; target "
                "2 x)\n",
                memory, bareMemory > 0 ? memory / bareMemory : 0.0, bareMemory);
    return 0;
}
