// quindle's figures: how long from a process's start until its bar is on
// screen, beside a bare Qt window of the bar's size in a program that loads
// nothing but Qt's widgets, how many shared libraries are loaded by then, and
// how much processor
// time it takes while it plays an audio file, beside the mpv player playing
// the same file without video.
//
// Run it where a display is available (xvfb-run -a build/bench/quindle_bench);
// it needs the mpv program for the comparison. Each figure is the median of
// several fresh processes, taken in turns.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "bench/benchsupport.h"
#include "platform/displaywait.h"
#include "companions/musicplayer/musicplayerbar.h"
#include "companions/bar/imagebutton.h"
#include "platform/appsetup.h"
#include "platform/commondialog.h"
#include "platform/latermedia.h"
#include "platform/mmcontrol.h"

namespace {

constexpr int StartRuns = 25;
constexpr int PlayRuns = 3;
// Playing settles first; then the processor time of this long a stretch counts.
constexpr int SettleMs = 2000;
constexpr int MeasureMs = 8000;
constexpr int ToneSeconds = 30;

// The open dialog answered with one file, as a user would pick it.
class ChosenFile : public CommonDialog {
public:
    explicit ChosenFile(QString path) : path_(std::move(path)) {}

protected:
    QString askForFileToOpen() override { return path_; }

private:
    QString path_;
};

// quindle as its main() makes it, with the dialog answered.
int runQuindle(int argc, char** argv, const QString& file)
{
    QApplication app(argc, argv);
    SetUpApplication();
    auto media = std::make_unique<LaterMediaControl>(&MMControl::LoadEngine,
                                                     [] { return std::make_unique<MMControl>(); });
    LaterMediaControl& player = *media;
    MusicPlayerBar bar(std::make_unique<ChosenFile>(file), std::move(media));
    player.setUpAfterFirstPaint(bar);
    LibrariesAtFirstPaint libraries(&bar);
    FirstPaint watch(&bar);
    bar.Show();
    if (file.isEmpty()) {
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    } else {
        QTimer::singleShot(300, &bar, [&bar] {
            QTest::mouseClick(bar.openm, Qt::LeftButton, {}, QPoint(7, 6));
            std::printf("playing\n");
            std::fflush(stdout);
        });
    }
    return app.exec();
}

void put(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tone at CD quality: 44.1 kHz, stereo, 16-bit.
bool writeTone(const QString& path)
{
    constexpr quint32 Rate = 44100;
    constexpr quint32 Frames = Rate * ToneSeconds;
    QByteArray bytes("RIFF");
    put(bytes, 36 + Frames * 4, 4);
    bytes.append("WAVEfmt ");
    put(bytes, 16, 4);
    put(bytes, 1, 2);
    put(bytes, 2, 2);
    put(bytes, Rate, 4);
    put(bytes, Rate * 4, 4);
    put(bytes, 4, 2);
    put(bytes, 16, 2);
    bytes.append("data");
    put(bytes, Frames * 4, 4);
    for (quint32 i = 0; i < Frames; ++i) {
        // A triangle wave near 440 Hz: no floating point needed.
        const int phase = static_cast<int>(i % 100);
        const int sample = (phase < 50 ? phase : 100 - phase) * 400 - 10000;
        put(bytes, static_cast<quint32>(sample) & 0xFFFF, 2);
        put(bytes, static_cast<quint32>(sample) & 0xFFFF, 2);
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// User and system time of a process and all its threads, in milliseconds.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold blanks: state is the first.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one processor the program takes while it plays, in per cent.
double measurePlaying(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    if (!child.waitForStarted())
        return -1;
    QThread::msleep(SettleMs);
    const double before = cpuMs(child.processId());
    QThread::msleep(MeasureMs);
    const double after = cpuMs(child.processId());
    const bool running = child.state() == QProcess::Running;
    child.kill();
    child.waitForFinished(5000);
    return running ? (after - before) * 100.0 / MeasureMs : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runQuindle(argc, argv, argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());

    // A desktop always has clients of its own. Were the benchmark's children
    // the display's only ones, the server would reset itself after each, and
    // the next one's start would wait for that.
    const DisplayWait desktop;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    compareBarWithBareWindow("quindle's bar", {QStringLiteral("--child"), QStringLiteral("bar")},
                             StartRuns, 2);

    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeTone(tone)) {
        std::printf("could not write %s\n", qPrintable(tone));
        return 1;
    }
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty()) {
        std::printf("mpv is not installed: no comparison of playing\n");
        return 1;
    }
    std::vector<double> quindleCpu;
    std::vector<double> mpvCpu;
    for (int i = 0; i < PlayRuns; ++i) {
        quindleCpu.push_back(
            measurePlaying(self, {QStringLiteral("--child"), QStringLiteral("bar"), tone}));
        // As quindle's engine: no user settings, no terminal, silence where
        // there is no sound device.
        mpvCpu.push_back(
            measurePlaying(mpv, {QStringLiteral("--no-video"), QStringLiteral("--no-config"),
                                 QStringLiteral("--no-terminal"),
                                 QStringLiteral("--audio-fallback-to-null=yes"), tone}));
    }
    const double q = median(quindleCpu);
    const double m = median(mpvCpu);
    std::printf("processor time while playing a %d s WAV file (44.1 kHz stereo), "
                "%d s after %d s, median of %d runs:\n",
                ToneSeconds, MeasureMs / 1000, SettleMs / 1000, PlayRuns);
    std::printf("  mpv --no-video    %8.2f %% of one core\n", m);
    std::printf("  quindle           %8.2f %% of one core  (%.2f x mpv; target 1.5 x)\n", q,
                m > 0 ? q / m : 0.0);
    return 0;
}
