// Start-up figures of the main program, each from fresh processes:
// - from a process's start until its first window is on screen, for Kerrowin
//   and for a bare Qt window of the same size in a program of its own, in
//   pairs taken in turns;
// - the preload of the topic windows, and a switch to the longest article's
//   page the first time and again;
// - the cold case a user meets: a second after the main window shows, the
//   first visit of each topic window, and the first message window of a run
//   for the longest profile text and for the tallest pair text, each reached
//   through its window as a user reaches it;
// - in runs of their own, every profile and pair text shown once, and the
//   peak memory of all of it.
// The program starts through its own start, from a copy of the built program
// folder of the benchmark's own (the built pictures and data, an empty
// config/), with programs started for real.
//
// Run it where a display is available (xvfb-run -a build/bench/startup_bench);
// an argument of start, cold or contents runs that part alone.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app/kerrowinstart.h"
#include "bench/benchsupport.h"
#include "bloodtype/blmix.h"
#include "bloodtype/pairs_texts.h"
#include "controls/robutton.h"
#include "platform/displaywait.h"
#include "platform/glyphwarmup.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/programstart.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "shell/menutable.h"
#include "shell/messagecalls.h"
#include "shell/programfolder.h"
#include "shell/windowregistry.h"
#include "starprofiles/profiletexts.h"
#include "starprofiles/stcha.h"

namespace {

constexpr int StartPairs = 40;
constexpr int ColdRuns = 15;
constexpr int ContentRuns = 5;
// A frame at 60 Hz.
constexpr double FrameMs = 16;
// How long after the main window is shown the cold case begins: sooner than
// anybody can reach a topic window through the menu, let alone a text.
constexpr int SettleMs = 1000;
const QSize MainWindowSize(534, 360);

// The runs' program folder, which the benchmark hands to its runs. On the
// built folder itself, a Kerrowin the user left running there would take
// every run for a second start of its own.
const char* const FolderVariable = "KERROWIN_BENCH_FOLDER";

const ProgramFolder& runsFolder()
{
    static const ProgramFolder folder(qEnvironmentVariable(FolderVariable));
    return folder;
}

// A program folder of the built one's files, linked, and a config/ and no
// temp/ of its own.
class PrivateFolder {
public:
    PrivateFolder()
    {
        const QDir built(QStringLiteral(KERROWIN_PROGRAM_FOLDER));
        const QString own = dir_.path();
        for (const QString& name : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (name != QLatin1String("config") && name != QLatin1String("temp") &&
                name != QLatin1String("kerrowin.lock"))
                QFile::link(built.filePath(name), own + QLatin1Char('/') + name);
        }
        QDir(own).mkdir(QStringLiteral("config"));
        qputenv(FolderVariable, QFile::encodeName(own));
    }

private:
    QTemporaryDir dir_;
};

// Watches for the first paint of the window of that name, which may not be
// made yet, and notes the time once the painted frame has gone to the screen;
// a modal window is then closed, which ends the wait of whoever showed it.
class PaintWatch : public QObject {
public:
    PaintWatch(QString window, bool close) : window_(std::move(window)), close_(close)
    {
        QCoreApplication::instance()->installEventFilter(this);
        clock_.start();
    }
    bool done() const { return ms_ >= 0; }
    double ms() const { return ms_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !noted_ && widget &&
            widget->window()->objectName() == window_) {
            noted_ = true;
            // Paint events come before the frame is flushed; note after it.
            QTimer::singleShot(0, this, [this, shown = widget->window()] {
                ms_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
                if (close_)
                    shown->hide();
            });
        }
        return false;
    }

private:
    QString window_;
    bool close_;
    QElapsedTimer clock_;
    bool noted_ = false;
    double ms_ = -1;
};

// From the call until the named window's first frame is on screen, in ms.
// A message window is closed when it has painted, which also ends a modal
// showing's wait.
double untilPainted(const QString& window, const std::function<void()>& action, bool close = false)
{
    const PaintWatch watch(window, close);
    QElapsedTimer limit;
    limit.start();
    action();
    while (!watch.done() && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.ms();
}

// From the choice in the main window's menu until the page is on screen.
double switchToPage(Main& main, int entry)
{
    return untilPainted(menu::Entries[std::size_t(entry)].window.toString(),
                        [&] { main.SmartNetXpButton1_ItemClick(entry); });
}

void report(const char* figure, double ms)
{
    std::printf("%s %.3f\n", figure, ms);
    std::fflush(stdout);
}

// The longest profile text, by characters.
struct ProfileCell {
    int topic = 0;
    std::size_t sign = 0;
};
ProfileCell longestProfile()
{
    ProfileCell longest;
    qsizetype length = 0;
    for (int topic = 0; topic < starprofiles::TopicCount; ++topic) {
        for (std::size_t sign = 0; sign < starprofiles::signs().size(); ++sign) {
            const qsizetype here =
                starprofiles::profileText(topic, starprofiles::signs()[sign]).size();
            if (here > length) {
                length = here;
                longest = {topic, sign};
            }
        }
    }
    return longest;
}

// The pair text laid out tallest.
struct PairCell {
    int section = 1;
    int entry = 0;
};
PairCell tallestPair()
{
    PairCell tallest;
    float height = 0;
    for (int section = 1; section <= pairs_texts::SectionCount; ++section) {
        for (int entry = 0; entry < pairs_texts::entryCount(section); ++entry) {
            const float here = pairs_texts::pairHeight(section, entry).value_or(0);
            if (here > height) {
                height = here;
                tallest = {section, entry};
            }
        }
    }
    return tallest;
}

// The message window a text of the profile topic opens.
QString profileWindowName(const ProfileCell& cell)
{
    switch (starprofiles::profileWindow(cell.topic, starprofiles::signs()[cell.sign])) {
    case starprofiles::Window::Msg:
        return QStringLiteral("msg");
    case starprofiles::Window::Msgmid:
        return QStringLiteral("msgmid");
    case starprofiles::Window::Msgmid2:
        return QStringLiteral("msgmid2");
    case starprofiles::Window::Msgbig:
        break;
    }
    return QStringLiteral("msgbig");
}

// The cold case: the first visit of a topic window (its menu entry), or the
// first message window of the run, for the longest profile text or the
// tallest pair text, each reached through its window and timed from the
// click on the text's cell.
double coldCase(const QString& what, WindowRegistry& windows, Main& main)
{
    if (what.startsWith(QStringLiteral("topic")))
        return switchToPage(main, what.mid(5).toInt());
    if (what == QStringLiteral("profile")) {
        switchToPage(main, *menu::entryOpening(QStringLiteral("stcha")));
        auto* stcha = windows.window<Stcha>(QStringLiteral("stcha"));
        const ProfileCell cell = longestProfile();
        emit stcha->signLabels[cell.sign]->Click();
        QCoreApplication::processEvents();
        return untilPainted(
            profileWindowName(cell),
            [&] { emit stcha->starFlowers[std::size_t(cell.topic)]->Click(); }, true);
    }
    switchToPage(main, *menu::entryOpening(QStringLiteral("blmix")));
    auto* blmix = windows.window<Blmix>(QStringLiteral("blmix"));
    const PairCell cell = tallestPair();
    emit blmix->sectionButtons[std::size_t(cell.section - 1)]->Click();
    QCoreApplication::processEvents();
    return untilPainted(
        cell.section == 1 ? QStringLiteral("msgmid2") : QStringLiteral("msgbig"),
        [&] { emit blmix->ch[std::size_t(cell.entry)]->Click(); }, true);
}

// The program's own time after the preload, until the glyphs of its prose are
// rendered.
void waitForTheGlyphs()
{
    const auto* glyphs = QCoreApplication::instance()->findChild<GlyphWarmUp*>();
    QElapsedTimer limit;
    limit.start();
    while (glyphs && !glyphs->finished() && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The start as the program starts, with the main window's first paint
// reported; then, the preload timed on its own, and the switch to the
// longest article's page the first time and again.
int runStart(int argc, char** argv)
{
    return RunKerrowin(argc, argv, &runsFolder(), [](WindowRegistry& windows, Main& main) {
        new FirstPaint(&main);
        // The preload is timed on its own below, not left to the timer.
        main.Ttry->setEnabled(false);
        QTimer::singleShot(300, &main, [&windows, &main] {
            QElapsedTimer clock;
            clock.start();
            emit main.Ttry->Tick();
            report("preload", static_cast<double>(clock.nsecsElapsed()) / 1e6);
            clock.restart();
            waitForTheGlyphs();
            report("warm-up", static_cast<double>(clock.nsecsElapsed()) / 1e6);
            const int page = *menu::entryOpening(QStringLiteral("stbase"));
            report("first-visit", switchToPage(main, page));
            main.Show();
            windows.window(QStringLiteral("stbase"))->hide();
            QCoreApplication::processEvents();
            report("repeat-visit", switchToPage(main, page));
            QCoreApplication::quit();
        });
    });
}

// The program started as it starts, left to itself for a moment, then one
// cold case.
int runCold(int argc, char** argv, const QString& what)
{
    return RunKerrowin(argc, argv, &runsFolder(), [what](WindowRegistry& windows, Main& main) {
        new FirstPaint(&main);
        QTimer::singleShot(SettleMs, &main, [what, &windows, &main] {
            report("cold", coldCase(what, windows, main));
            QCoreApplication::quit();
        });
    });
}

// Every topic window visited, then every profile text and every pair text
// shown once in its message window as the windows show them, each timed from
// the call until its window is on screen; then the peak memory.
void showEveryText(WindowRegistry& windows)
{
    for (const menu::Entry& entry : menu::Entries) {
        if (Form* page =
                entry.window.isEmpty() ? nullptr : windows.window(entry.window.toString())) {
            page->Show();
            QCoreApplication::processEvents();
            page->Hide();
        }
    }

    // Modeless, so no nested loop waits for an OK; the work is the same.
    std::vector<double> cells;
    for (int topic = 0; topic < starprofiles::TopicCount; ++topic) {
        for (std::size_t sign = 0; sign < starprofiles::signs().size(); ++sign) {
            const QString text = starprofiles::profileText(topic, starprofiles::signs()[sign]);
            const QString window = profileWindowName({topic, sign});
            cells.push_back(untilPainted(
                window,
                [&] {
                    switch (starprofiles::profileWindow(topic, starprofiles::signs()[sign])) {
                    case starprofiles::Window::Msg:
                        messages::fillMsg(windows, text, {480, std::nullopt, std::nullopt});
                        windows.window(window)->Show();
                        break;
                    case starprofiles::Window::Msgmid:
                        messages::fillMsgmid(windows, text);
                        windows.window(window)->Show();
                        break;
                    case starprofiles::Window::Msgmid2:
                        messages::showInMsgmid2(windows, text, {400, std::nullopt, std::nullopt},
                                                messages::Showing::Modeless);
                        break;
                    case starprofiles::Window::Msgbig:
                        messages::showInMsgbig(windows, text, 4500, messages::Showing::Modeless);
                        break;
                    }
                },
                true));
        }
    }
    std::vector<double> pairs;
    for (int section = 1; section <= pairs_texts::SectionCount; ++section) {
        for (int entry = 0; entry < pairs_texts::entryCount(section); ++entry) {
            const QString text = pairs_texts::pairText(section, entry);
            const std::optional<float> height = pairs_texts::pairHeight(section, entry);
            if (section == 1) {
                pairs.push_back(untilPainted(
                    QStringLiteral("msgmid2"),
                    [&] {
                        messages::showInMsgmid2(windows, text, {std::nullopt, height, std::nullopt},
                                                messages::Showing::Modeless);
                    },
                    true));
            } else {
                pairs.push_back(untilPainted(
                    QStringLiteral("msgbig"),
                    [&] {
                        messages::showInMsgbig(windows, text, height, messages::Showing::Modeless);
                    },
                    true));
            }
        }
    }
    // Peak memory is taken before the display's own pauses are measured for
    // scale: a bare window of the largest message window's size, shown and
    // hidden as often as the texts were.
    reportPeakMemory();
    QWidget bareWindow;
    bareWindow.setObjectName(QStringLiteral("bare"));
    bareWindow.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    bareWindow.setFixedSize(windows.window(QStringLiteral("msgbig"))->size());
    std::vector<double> bareShows;
    while (bareShows.size() < cells.size() + pairs.size()) {
        bareShows.push_back(untilPainted(
            bareWindow.objectName(), [&] { bareWindow.show(); }, true));
        QCoreApplication::processEvents();
    }
    for (const double ms : cells)
        report("profile", ms);
    for (const double ms : pairs)
        report("pair", ms);
    report("bare-show", *std::max_element(bareShows.begin(), bareShows.end()));
}

// The program as it starts, with every text shown once the glyph warm-up is
// done, as a user would find them.
int runContents(int argc, char** argv)
{
    SetProgramStarter([](const ProgramCommand&) {});
    return RunKerrowin(argc, argv, &runsFolder(), [](WindowRegistry& windows, Main& main) {
        QTimer::singleShot(0, &main, [&windows] {
            waitForTheGlyphs();
            showEveryText(windows);
            QCoreApplication::quit();
        });
    });
}

struct Figures {
    std::vector<double> shown;
    std::map<QByteArray, std::vector<double>> reported;
};

// Adds a run's figures, which must include each of those named (a window
// that never came is reported as a time below zero).
void collect(const QStringList& arguments, const ChildRun& run, Figures& figures,
             const std::vector<QByteArray>& expected)
{
    std::map<QByteArray, std::vector<double>> reported;
    for (const QByteArray& line : run.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] != "shown")
            reported[words[0]].push_back(words[1].toDouble());
    }
    for (const QByteArray& figure : expected) {
        if (reported[figure].empty())
            failRun(arguments, run, "did not report " + figure);
    }
    for (auto& [figure, values] : reported) {
        if (std::any_of(values.begin(), values.end(), [](double value) { return value < 0; }))
            failRun(arguments, run, "waited in vain for a window (" + figure + ")");
        auto& all = figures.reported[figure];
        all.insert(all.end(), values.begin(), values.end());
    }
}

// One run until its window is on screen, and what it reports.
void measureOnce(const QStringList& arguments, Figures& figures, const QString& program = {},
                 const std::vector<QByteArray>& expected = {})
{
    const ChildRun run = runChildUntilShown(arguments, program);
    figures.shown.push_back(run.shownMs);
    collect(arguments, run, figures, expected);
}

QString bareWindowProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bare_window");
}

const QStringList& bareWindowArguments()
{
    static const QStringList arguments = {QString::number(MainWindowSize.width()),
                                          QString::number(MainWindowSize.height())};
    return arguments;
}

void measureStart()
{
    // Taking turns spreads whatever else the machine does over both alike.
    Figures bare;
    Figures kerrowin;
    std::vector<double> ratios;
    for (int i = 0; i < StartPairs; ++i) {
        measureOnce(bareWindowArguments(), bare, bareWindowProgram());
        measureOnce({QStringLiteral("--child"), QStringLiteral("start")}, kerrowin, {},
                    {"preload", "warm-up", "first-visit", "repeat-visit"});
        ratios.push_back(kerrowin.shown.back() / bare.shown.back());
    }
    std::printf("process start to window shown, %d pairs taken in turns, median (quartiles):\n",
                StartPairs);
    std::printf("  bare Qt window       %8.1f ms  (%s)\n", median(bare.shown),
                quartiles(bare.shown).constData());
    std::printf("  Kerrowin main window %8.1f ms  (%s)\n", median(kerrowin.shown),
                quartiles(kerrowin.shown).constData());
    std::printf("  per pair             %8.2f x the bare window  (%s; target 1.2 x)\n",
                median(ratios), quartiles(ratios).constData());
    std::printf("preload of the 16 topic windows: %.1f ms (%s; target 60 ms)\n",
                median(kerrowin.reported["preload"]),
                quartiles(kerrowin.reported["preload"]).constData());
    std::printf("glyph warm-up after the preload, in the idle time: %.1f ms (%s)\n",
                median(kerrowin.reported["warm-up"]),
                quartiles(kerrowin.reported["warm-up"]).constData());
    std::printf("switch from the main window to the astrology page, after the warm-up, until "
                "it is on screen (target 16 ms):\n");
    std::printf("  first visit  %6.2f ms  (%s)\n", median(kerrowin.reported["first-visit"]),
                quartiles(kerrowin.reported["first-visit"]).constData());
    std::printf("  repeat visit %6.2f ms  (%s)\n", median(kerrowin.reported["repeat-visit"]),
                quartiles(kerrowin.reported["repeat-visit"]).constData());
}

// The target of every cold case: all its runs within a frame. A case that
// misses it says so, so that a row is never read as met for being nearly so.
void printCold(const char* what, const std::vector<double>& times)
{
    const std::size_t within = countAtMost(times, FrameMs);
    std::printf("  %-30s %6.2f ms  (%s; %zu of %zu within %.0f ms)%s\n", what, median(times),
                quartiles(times).constData(), within, times.size(), FrameMs,
                within < times.size() ? "  misses the target" : "");
}

void measureCold()
{
    std::vector<QString> cases = {QStringLiteral("profile"), QStringLiteral("pair")};
    for (std::size_t entry = 0; entry < menu::Entries.size(); ++entry) {
        if (!menu::Entries[entry].window.isEmpty())
            cases.push_back(QStringLiteral("topic%1").arg(entry));
    }
    // Case after case in each round, so the machine's moods fall on all alike.
    std::map<QString, std::vector<double>> times;
    for (int round = 0; round < ColdRuns; ++round) {
        for (const QString& what : cases) {
            Figures figures;
            measureOnce({QStringLiteral("--child"), QStringLiteral("cold"), what}, figures, {},
                        {"cold"});
            for (const double ms : figures.reported["cold"])
                times[what].push_back(ms);
        }
    }
    std::printf("the cold case, %d fresh processes each, %.1f s after the main window is shown; "
                "from the click until the window is on screen, median (quartiles; how many "
                "within a frame; target: all within a frame):\n",
                ColdRuns, SettleMs / 1000.0);
    const ProfileCell profile = longestProfile();
    const PairCell pair = tallestPair();
    std::printf("  first message window of a run:\n");
    printCold(qPrintable(QStringLiteral("longest profile text (%1, %2)")
                             .arg(profile.topic)
                             .arg(starprofiles::signs()[profile.sign])),
              times[QStringLiteral("profile")]);
    printCold(
        qPrintable(QStringLiteral("tallest pair text (%1, %2)").arg(pair.section).arg(pair.entry)),
        times[QStringLiteral("pair")]);
    std::printf("  first visit of each topic window:\n");
    std::vector<double> all;
    for (const QString& what : cases) {
        if (!what.startsWith(QStringLiteral("topic")))
            continue;
        const std::vector<double>& visit = times[what];
        all.insert(all.end(), visit.begin(), visit.end());
        printCold(qPrintable(menu::Entries[std::size_t(what.mid(5).toInt())].window.toString()),
                  visit);
    }
    printCold("every topic window together", all);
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

void measureContents()
{
    Figures bare;
    Figures contents;
    for (int i = 0; i < ContentRuns; ++i) {
        measureOnce(bareWindowArguments(), bare, bareWindowProgram(), {"peak-memory"});
        const QStringList arguments = {QStringLiteral("--child"), QStringLiteral("contents")};
        collect(arguments, runChild(arguments), contents,
                {"profile", "pair", "bare-show", "peak-memory"});
    }
    const double bareMemory = median(bare.reported["peak-memory"]);
    const double memory = median(contents.reported["peak-memory"]);
    std::printf("every topic window visited and every profile and pair text shown once, "
                "in %d runs; a text's time from the call until its window is on screen is the "
                "fastest of the runs:\n",
                ContentRuns);
    printTextTimes("a profile text", contents.reported["profile"], ContentRuns);
    printTextTimes("a pair text   ", contents.reported["pair"], ContentRuns);
    std::printf("  a bare window shown as often, slowest showing of a run, median: %.2f ms\n",
                median(contents.reported["bare-show"]));
    std::printf("  peak memory, median: %.0f KiB (%.2f x the bare window's %.0f KiB; target "
                "2 x)\n",
                memory, bareMemory > 0 ? memory / bareMemory : 0.0, bareMemory);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        if (mode == "contents")
            return runContents(argc, argv);
        if (mode == "cold" && argc >= 4)
            return runCold(argc, argv, QString::fromLatin1(argv[3]));
        return runStart(argc, argv);
    }

    // A desktop always has clients of its own. Were the benchmark's children
    // the display's only ones, the server would reset itself after each, and
    // the next one's start would wait for that.
    const DisplayWait desktop;
    QCoreApplication app(argc, argv);
    const PrivateFolder folder;
    const QByteArray part = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    if (part.isEmpty() || part == "start")
        measureStart();
    if (part.isEmpty() || part == "cold")
        measureCold();
    if (part.isEmpty() || part == "contents")
        measureContents();
    return 0;
}
