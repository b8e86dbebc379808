// Start-up figures of the main program: how long from a process's start until
// its first window is on screen, for Kerrowin's main window and for a bare Qt
// window beside it, how long the preload of the topic windows takes, and how
// long a switch from the main window to the longest article's page takes the
// first time and again. The
// main window starts as the program does: from the built program folder, with
// its pictures and data, and with programs started for real.
//
// Run it where a display is available (xvfb-run -a build/bench/startup_bench);
// each figure is the median of several fresh processes.

#include <cstdio>
#include <map>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "bench/benchsupport.h"
#include "platform/fonts.h"
#include "platform/timer.h"
#include "shell/windowchrome.h"
#include "shell/main.h"
#include "app/programwindows.h"
#include "shell/menutable.h"
#include "shell/windowregistry.h"

namespace {

constexpr int Runs = 15;
// The menu entry of the personality theory page, the longest article so far.
constexpr int TheoryPageEntry = 0;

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
    QApplication app(argc, argv);
    fonts::InstallSubstitutions();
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return QByteArray(argv[2]) == "bare" ? runBareWindow(argc, argv, QSize(534, 360))
                                             : runKerrowin(argc, argv);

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
    std::printf("preload of the 16 topic windows, median: %.1f ms (target 150 ms)\n",
                median(kerrowin.reported["preload"]));
    std::printf("switch from the main window to the theory page until it is painted, median:\n");
    std::printf("  first visit  %6.2f ms\n", median(kerrowin.reported["first-visit"]));
    std::printf("  repeat visit %6.2f ms\n", median(kerrowin.reported["repeat-visit"]));
    return 0;
}
