// Start-up figures of the main program: how long from a process's start until
// its first window is on screen, for Kerrowin's main window and for a bare Qt
// window beside it, and how long the preload of the topic windows takes. The
// main window starts as the program does: from the built program folder, with
// its pictures and data, and with programs started for real.
//
// Run it where a display is available (xvfb-run -a build/bench/startup_bench);
// each figure is the median of several fresh processes.

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "bench/benchsupport.h"
#include "platform/fonts.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "shell/programwindows.h"
#include "shell/windowregistry.h"

namespace {

constexpr int Runs = 15;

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
        std::printf("preload %.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

struct Figures {
    std::vector<double> shown;
    std::vector<double> preload;
};

void measureOnce(const QString& mode, Figures& figures)
{
    const ChildRun run = runChildUntilShown({QStringLiteral("--child"), mode});
    figures.shown.push_back(run.shownMs);
    const qsizetype at = run.output.indexOf("preload ");
    if (at >= 0)
        figures.preload.push_back(run.output.mid(at + 8).trimmed().split('\n').first().toDouble());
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
                median(kerrowin.preload));
    return 0;
}
