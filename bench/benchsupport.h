#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// What the start-up benchmarks share: each runs fresh copies of itself as
// child processes, which report on stdout when their window is on screen.

// Prints "shown" once the window has been painted on screen for the first time.
// Like the watcher below, it goes with the window it watches.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reported_ = false;
};

// Prints "libraries" and the number of shared libraries the process has
// loaded when the window is first painted.
class LibrariesAtFirstPaint : public QObject {
public:
    explicit LibrariesAtFirstPaint(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A child's part for the comparison: a bare Qt window of the given size.
int runBareWindow(int argc, char** argv, QSize size);

// Times a companion's bar from process start until it is on screen, in pairs
// taken in turns with a bare Qt window of the bar's size in build/bench/
// bare_window, and prints both, the ratio within each pair against the
// target, and the shared libraries loaded at the bar's first paint. The bar
// runs in this program again with the arguments and reports as FirstPaint and
// LibrariesAtFirstPaint do.
void compareBarWithBareWindow(const char* bar, const QStringList& arguments, int pairs,
                              double target);

struct ChildRun {
    double shownMs = 0; // from the start of the process to "shown"
    QByteArray output;  // everything the child printed
};
// Starts this program again with the arguments, or the program given, and
// waits for it to finish. A child that never shows its window ends the
// benchmark through failRun.
ChildRun runChildUntilShown(const QStringList& arguments, const QString& program = {});
// Starts this program again with the arguments and waits for it to end,
// which it must do without a failure.
ChildRun runChild(const QStringList& arguments);
// Tells what went wrong with a run and ends the benchmark with a failure: a
// failed run is no figure.
[[noreturn]] void failRun(const QStringList& arguments, const ChildRun& run,
                          const QByteArray& what);

double median(std::vector<double> values);
// "quartiles a to b": the middle half of the values, as the spread beside a
// median.
QByteArray quartiles(std::vector<double> values);
// How many of the values are no greater than the limit. A count, not a
// share: one slow run in 240 must not round away.
std::size_t countAtMost(const std::vector<double>& values, double limit);

// Prints "peak-memory" and the process's peak resident size in KiB.
void reportPeakMemory();
