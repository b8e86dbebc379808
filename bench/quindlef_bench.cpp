// QuindleF's figures: how long from a process's start until its bar is on
// screen, beside a bare Qt window of the bar's size in a program that loads
// nothing but Qt's widgets, and how many shared libraries are loaded by then.
// The Flash engine comes from the built program folder, as QuindleF finds it
// beside itself, and is set up after the bar's first paint.
//
// Run it where a display is available (xvfb-run -a build/bench/quindlef_bench).
// Each figure is the median of fresh processes, taken in turns.

#include <QCoreApplication>
#include <QTimer>

#include "bench/benchsupport.h"
#include "companions/flashplayer/flashplayerbar.h"
#include "companions/flashplayer/quindlefstart.h"
#include "platform/displaywait.h"

namespace {

constexpr int StartRuns = 25;

// QuindleF as its main() starts it, with the Flash engine of the built
// program folder.
int runQuindleF(int argc, char** argv)
{
    const QString tools = QStringLiteral(KERROWIN_PROGRAM_FOLDER "/tools");
    return RunQuindleF(argc, argv, &tools, [](FlashPlayerBar& bar) {
        new LibrariesAtFirstPaint(&bar);
        new FirstPaint(&bar);
        // Long enough for the engine's set-up to end.
        QTimer::singleShot(1000, &bar, &QCoreApplication::quit);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && QByteArray(argv[1]) == "--child")
        return runQuindleF(argc, argv);

    // A desktop always has clients of its own. Were the benchmark's children
    // the display's only ones, the server would reset itself after each, and
    // the next one's start would wait for that.
    const DisplayWait desktop;
    QCoreApplication app(argc, argv);
    compareBarWithBareWindow("QuindleF's bar", {QStringLiteral("--child")}, StartRuns, 1.5);
    return 0;
}
