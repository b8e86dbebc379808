#include "platform/mmcontrol.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <mpv/client.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace {

// Loading a local file takes a moment; one that takes longer than this is
// given up, so the bar never hangs on it.
constexpr int OpenTimeoutMs = 5000;

const std::pair<const char*, const char*> EngineSettings[] = {
    // Nothing of the user's own mpv set-up takes part, nothing is fetched
    // from the network, and mpv's own keys, controller and messages stay off:
    // the bar alone drives the medium.
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    // A playlist the user opens may name network addresses; the engine's
    // own protocol layer reads local files only.
    {"stream-lavf-o", "protocol_whitelist=file"},
    {"demuxer-lavf-o", "protocol_whitelist=file"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
    {"resume-playback", "no"},
    {"osd-level", "0"},
    // One file at a time, kept open at its end so that the end can be seen.
    {"idle", "yes"},
    {"keep-open", "always"},
    // A machine without a sound device plays silently, and the time counts.
    {"audio-fallback-to-null", "yes"},
    // A song shows no cover picture and a video finds no subtitle files of
    // its own accord.
    {"audio-display", "no"},
    {"sub-auto", "no"},
};

enum class Whole { Nearest, Down };

// Seconds as whole milliseconds within a 32-bit count: unknown or negative
// is 0, too long is the largest count.
std::int32_t milliseconds(double seconds, Whole whole)
{
    if (!(seconds > 0))
        return 0;
    const double ms =
        whole == Whole::Nearest ? std::round(seconds * 1000.0) : std::floor(seconds * 1000.0);
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    return ms >= Largest ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(ms);
}

// The engine is loaded when the first control is made, not with the
// program: libmpv brings some two hundred libraries of its own, and the
// program's window is on screen sooner without them.
struct Engine {
    bool loaded = false;
    decltype(&::mpv_command) mpv_command = nullptr;
    decltype(&::mpv_create) mpv_create = nullptr;
    decltype(&::mpv_get_property) mpv_get_property = nullptr;
    decltype(&::mpv_initialize) mpv_initialize = nullptr;
    decltype(&::mpv_set_option) mpv_set_option = nullptr;
    decltype(&::mpv_set_option_string) mpv_set_option_string = nullptr;
    decltype(&::mpv_set_property_string) mpv_set_property_string = nullptr;
    decltype(&::mpv_set_wakeup_callback) mpv_set_wakeup_callback = nullptr;
    decltype(&::mpv_terminate_destroy) mpv_terminate_destroy = nullptr;
    decltype(&::mpv_wait_event) mpv_wait_event = nullptr;
};

template <class Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

Engine loadEngine()
{
    // The library of the client interface the program was built against.
    QLibrary library(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    Engine e;
    e.loaded = library.load() && resolve(library, "mpv_command", e.mpv_command) &&
               resolve(library, "mpv_create", e.mpv_create) &&
               resolve(library, "mpv_get_property", e.mpv_get_property) &&
               resolve(library, "mpv_initialize", e.mpv_initialize) &&
               resolve(library, "mpv_set_option", e.mpv_set_option) &&
               resolve(library, "mpv_set_option_string", e.mpv_set_option_string) &&
               resolve(library, "mpv_set_property_string", e.mpv_set_property_string) &&
               resolve(library, "mpv_set_wakeup_callback", e.mpv_set_wakeup_callback) &&
               resolve(library, "mpv_terminate_destroy", e.mpv_terminate_destroy) &&
               resolve(library, "mpv_wait_event", e.mpv_wait_event);
    // Stays loaded to the end: the engine's threads run in it.
    return e;
}

// Loaded once per process, by whichever thread asks first; the others wait.
const Engine& engine()
{
    static const Engine loaded = loadEngine();
    return loaded;
}

} // namespace

// The plain window a video plays in, as the media device showed one. Closing
// it drops the picture; the sound plays on.
//
// The engine draws into this window's native window for as long as it runs,
// so a close only hides it: a close Qt carried out would destroy the native
// window under the engine. For the user it is closed all the same, and the
// program ends with its last window, whatever kind that is.
class VideoWindow : public QWidget {
public:
    explicit VideoWindow(std::function<void()> closed) : closed_(std::move(closed))
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // mpv draws all of it.
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        hide();
        closed_();
        if (QGuiApplication::quitOnLastWindowClosed() && !otherWindowShown())
            QCoreApplication::quit();
    }

private:
    // Whether a window that ends the program when it closes is still shown.
    bool otherWindowShown() const
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [this](const QWidget* window) {
            return window != this && window->isVisible() &&
                   window->testAttribute(Qt::WA_QuitOnClose);
        });
    }

    std::function<void()> closed_;
};

MMControl::MMControl(QObject* parent, const EngineOptions& options)
    : MediaControl(parent), status_(new QTimer(this))
{
    connect(status_, &QTimer::timeout, this, &MediaControl::StatusUpdate);

    // libmpv will not start where numbers are written with a decimal comma;
    // nothing of ours reads or writes numbers through the C locale.
    std::setlocale(LC_NUMERIC, "C");
    if (!engine().loaded)
        return;
    mpv_ = engine().mpv_create();
    if (!mpv_)
        return;
    for (const auto& [name, value] : EngineSettings)
        engine().mpv_set_option_string(mpv_, name, value);
    // On X11 the picture goes into our window; elsewhere mpv opens one itself.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        video_ = std::make_unique<VideoWindow>(
            [this] { engine().mpv_set_property_string(mpv_, "vid", "no"); });
        auto wid = static_cast<std::int64_t>(video_->winId());
        engine().mpv_set_option(mpv_, "wid", MPV_FORMAT_INT64, &wid);
        // Only some of mpv's outputs draw into a window given them: the GPU
        // one, and where that finds no graphics hardware, the plain X11 one.
        engine().mpv_set_option_string(mpv_, "vo", "gpu,x11");
        // The GPU output's other contexts cannot draw into a window of ours
        // anyway, and probing some of them (DRM) closes file descriptor 0 as
        // it gives up: at the next video that is the X11 connection of the
        // output before, and Xlib ends the whole program over it.
        engine().mpv_set_option_string(mpv_, "gpu-context", "x11egl");
    }
    for (const auto& [name, value] : options)
        engine().mpv_set_option_string(mpv_, name.constData(), value.constData());
    if (engine().mpv_initialize(mpv_) < 0) {
        engine().mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        return;
    }
    engine().mpv_set_wakeup_callback(
        mpv_,
        [](void* control) {
            // Called on one of mpv's threads: the events are taken on ours.
            QMetaObject::invokeMethod(static_cast<MMControl*>(control), &MMControl::processEvents,
                                      Qt::QueuedConnection);
        },
        this);
}

void MMControl::LoadEngine()
{
    engine();
}

MMControl::~MMControl()
{
    if (mpv_) {
        engine().mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
        // Waits for mpv's threads, so no wake-up comes after this, and mpv
        // has let go of the video window before it goes.
        engine().mpv_terminate_destroy(mpv_);
    }
}

QWidget* MMControl::videoWindow() const
{
    return video_.get();
}

void MMControl::carryOut(const QString& command)
{
    if (!mpv_)
        return;
    const auto is = [&command](const char* word) {
        return command.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (is("open"))
        open();
    else if (is("close"))
        close();
    else if (is("play"))
        setPaused(false);
    else if (is("pause") || is("stop"))
        setPaused(true);
}

void MMControl::updateIntervalChanged()
{
    status_->stop();
    if (UpdateInterval() > 0)
        status_->start(UpdateInterval());
}

void MMControl::open()
{
    close();
    // Only files on this machine are played: a name that reads like an
    // address is taken for a file's name too, and a folder is no medium.
    const QFileInfo file(FileName());
    if (FileName().isEmpty() || !file.isFile())
        return;
    const QByteArray path = QFile::encodeName(file.absoluteFilePath());
    // Opened standing at its start, with its picture if it has one.
    engine().mpv_set_property_string(mpv_, "pause", "yes");
    engine().mpv_set_property_string(mpv_, "vid", "auto");
    videoPlaced_ = false;
    const char* load[] = {"loadfile", path.constData(), "replace", nullptr};
    if (engine().mpv_command(mpv_, load) < 0)
        return;
    open_ = waitUntilLoaded();
    if (open_)
        fitVideoWindow();
    else
        close();
}

// The bar reads the length as soon as "Open" returns, so the file must be
// loaded by then. Events of the file closed before are passed over: only the
// end of the entry started now counts as a failure.
bool MMControl::waitUntilLoaded()
{
    const QDeadlineTimer deadline(OpenTimeoutMs);
    // mpv numbers its playlist entries from 1.
    constexpr std::int64_t None = 0;
    std::int64_t entry = None;
    while (!deadline.hasExpired()) {
        const mpv_event* event =
            engine().mpv_wait_event(mpv_, static_cast<double>(deadline.remainingTime()) / 1000.0);
        switch (event->event_id) {
        case MPV_EVENT_START_FILE:
            entry = static_cast<const mpv_event_start_file*>(event->data)->playlist_entry_id;
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            if (entry == None || end->playlist_entry_id != entry)
                break;
            // A playlist file hands over to its first entry.
            if (end->reason != MPV_END_FILE_REASON_REDIRECT)
                return false;
            entry = None;
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            if (entry != None)
                return true;
            break;
        case MPV_EVENT_VIDEO_RECONFIG:
            fitVideoWindow();
            break;
        default:
            break;
        }
    }
    return false;
}

void MMControl::close()
{
    // Harmless when nothing is open; it also ends a load that was given up.
    const char* stop[] = {"stop", nullptr};
    engine().mpv_command(mpv_, stop);
    open_ = false;
    if (video_)
        video_->hide();
    waitUntilIdle();
}

// A stop takes effect in mpv's own time; a file opened before it has would
// be stopped in its turn.
void MMControl::waitUntilIdle()
{
    const QDeadlineTimer deadline(OpenTimeoutMs);
    int idle = 0;
    while (engine().mpv_get_property(mpv_, "idle-active", MPV_FORMAT_FLAG, &idle) >= 0 && !idle &&
           !deadline.hasExpired()) {
        const mpv_event* event =
            engine().mpv_wait_event(mpv_, static_cast<double>(deadline.remainingTime()) / 1000.0);
        if (event->event_id == MPV_EVENT_VIDEO_RECONFIG)
            fitVideoWindow();
    }
}

void MMControl::setPaused(bool paused)
{
    if (open_)
        engine().mpv_set_property_string(mpv_, "pause", paused ? "yes" : "no");
}

void MMControl::processEvents()
{
    if (!mpv_)
        return;
    for (;;) {
        const mpv_event* event = engine().mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        if (event->event_id == MPV_EVENT_VIDEO_RECONFIG)
            fitVideoWindow();
    }
}

// Shows the video window at the size of the picture when a file's video
// starts, and hides it when the picture goes. The user may resize it after.
void MMControl::fitVideoWindow()
{
    if (!video_ || !open_)
        return;
    std::int64_t width = 0;
    std::int64_t height = 0;
    const bool picture =
        engine().mpv_get_property(mpv_, "dwidth", MPV_FORMAT_INT64, &width) >= 0 &&
        engine().mpv_get_property(mpv_, "dheight", MPV_FORMAT_INT64, &height) >= 0 && width > 0 &&
        height > 0;
    if (!picture) {
        video_->hide();
        return;
    }
    if (videoPlaced_)
        return;
    videoPlaced_ = true;
    video_->setWindowTitle(QFileInfo(FileName()).fileName());
    video_->resize(static_cast<int>(width), static_cast<int>(height));
    video_->show();
}

double MMControl::seconds(const char* property) const
{
    double value = 0;
    return engine().mpv_get_property(mpv_, property, MPV_FORMAT_DOUBLE, &value) >= 0 ? value : 0;
}

std::int32_t MMControl::Length() const
{
    if (!open_)
        return 0;
    return milliseconds(seconds("duration"), Whole::Nearest);
}

std::int32_t MMControl::Position() const
{
    if (!open_)
        return 0;
    const std::int32_t length = Length();
    int ended = 0;
    if (engine().mpv_get_property(mpv_, "eof-reached", MPV_FORMAT_FLAG, &ended) >= 0 && ended)
        return length;
    const std::int32_t position = milliseconds(seconds("time-pos"), Whole::Down);
    return length > 0 ? std::min(position, length) : position;
}
