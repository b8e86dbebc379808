#include "bench/benchsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QWidget>

FirstPaint::FirstPaint(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !reported_) {
        reported_ = true;
        // Paint events are handled before the frame is flushed; answer after it.
        QTimer::singleShot(0, watched, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
    }
    return false;
}

namespace {

// The shared libraries the process has loaded.
int loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> paths;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.indexOf('/'));
        if (line.contains('/') && path.contains(".so"))
            paths.insert(path);
    }
    return static_cast<int>(paths.size());
}

} // namespace

LibrariesAtFirstPaint::LibrariesAtFirstPaint(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool LibrariesAtFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        std::printf("libraries %d\n", loadedLibraries());
        std::fflush(stdout);
    }
    return false;
}

int runBareWindow(int argc, char** argv, QSize size)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(size);
    FirstPaint watch(&window);
    window.show();
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    const int code = app.exec();
    reportPeakMemory();
    return code;
}

ChildRun runChildUntilShown(const QStringList& arguments, const QString& program)
{
    ChildRun run;
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
    child.waitForStarted();
    while (!run.output.contains("shown") && child.waitForReadyRead(5000))
        run.output += child.readAllStandardOutput();
    if (run.output.contains("shown"))
        run.shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    run.output += child.readAllStandardOutput();
    if (run.shownMs <= 0)
        failRun(arguments, run, "never showed its window");
    return run;
}

void compareBarWithBareWindow(const char* bar, const QStringList& arguments, int pairs,
                              double target)
{
    // The bars' size: 8070 × 315 twips.
    const QStringList barSize = {QStringLiteral("538"), QStringLiteral("21")};
    const QString bareWindow = QCoreApplication::applicationDirPath() + "/bare_window";
    std::vector<double> bare;
    std::vector<double> shown;
    std::vector<double> ratios;
    std::vector<double> libraries;
    for (int i = 0; i < pairs; ++i) {
        bare.push_back(runChildUntilShown(barSize, bareWindow).shownMs);
        const ChildRun run = runChildUntilShown(arguments);
        shown.push_back(run.shownMs);
        ratios.push_back(run.shownMs / bare.back());
        const qsizetype at = run.output.indexOf("libraries ");
        if (at < 0)
            failRun(arguments, run, "did not count its libraries");
        libraries.push_back(run.output.mid(at + 10).split('\n').first().toDouble());
    }
    std::printf("process start to window shown, %d pairs taken in turns, median (quartiles):\n",
                pairs);
    std::printf("  bare Qt window    %8.1f ms  (%s)\n", median(bare), quartiles(bare).constData());
    std::printf("  %-17s %8.1f ms  (%s)\n", bar, median(shown), quartiles(shown).constData());
    std::printf("  per pair          %8.2f x the bare window  (%s; target %g x)\n", median(ratios),
                quartiles(ratios).constData(), target);
    std::printf("  shared libraries loaded at the bar's first paint: %.0f\n", median(libraries));
}

ChildRun runChild(const QStringList& arguments)
{
    ChildRun run;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool ended = child.waitForFinished(-1);
    run.output = child.readAllStandardOutput();
    if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        failRun(arguments, run, "did not end as it should");
    return run;
}

void failRun(const QStringList& arguments, const ChildRun& run, const QByteArray& what)
{
    std::fprintf(stderr,
                 "A run (%s) %s; no figures are printed from runs that failed.\n"
                 "What it printed:\n%s\n",
                 qPrintable(arguments.join(QLatin1Char(' '))), what.constData(),
                 run.output.constData());
    std::exit(1);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray quartiles(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](std::size_t quarter) { return values[(values.size() - 1) * quarter / 4]; };
    return "quartiles " + QByteArray::number(at(1), 'f', 2) + " to " +
           QByteArray::number(at(3), 'f', 2);
}

std::size_t countAtMost(const std::vector<double>& values, double limit)
{
    return static_cast<std::size_t>(std::count_if(
        values.begin(), values.end(), [limit](double value) { return value <= limit; }));
}

void reportPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-memory %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
}
