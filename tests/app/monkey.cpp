#include "tests/app/monkey.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "app/programwindows.h"
#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpradiobutton.h"
#include "platform/image.h"
#include "platform/optionbutton.h"
#include "platform/smartnetxpbutton.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "shell/messagewindow.h"
#include "shell/windowregistry.h"

namespace {

// The size of the main window and every topic window, in pixels.
constexpr QSize BigWindow(534, 360);
// An event loop that has not come round for this long no longer answers.
constexpr std::chrono::seconds AnswerLimit(30);
constexpr int RecentEvents = 40;

// How much more often a control is picked than a plain widget: the menu
// entries most, then what a user clicks in a window's content.
int weightOf(const QWidget* widget)
{
    if (qobject_cast<const SmartNetXpButton*>(widget))
        return 6;
    if (qobject_cast<const ROButton*>(widget) || qobject_cast<const xpcmdbutton*>(widget) ||
        qobject_cast<const xpradiobutton*>(widget) || qobject_cast<const OptionButton*>(widget) ||
        qobject_cast<const VScroll*>(widget))
        return 4;
    if (qobject_cast<const Image*>(widget))
        return 2;
    return 1;
}

// Stops the process when the event loop stops coming round or the run
// outlives its deadline: a hang in a modal loop must fail, not wait forever.
class Watchdog {
public:
    Watchdog(std::chrono::seconds deadline, const QStringList& recent)
        : thread_([this, deadline, &recent] { watch(deadline, recent); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void alive() { last_ = Clock::now().time_since_epoch().count(); }

private:
    using Clock = std::chrono::steady_clock;
    void watch(std::chrono::seconds deadline, const QStringList& recent)
    {
        const auto end = Clock::now() + deadline + AnswerLimit;
        alive();
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (done_)
                return;
            const auto quiet = Clock::now() - Clock::time_point(Clock::duration(last_.load()));
            if (quiet > AnswerLimit || Clock::now() > end) {
                // The recent events are read without the GUI thread's lock:
                // that thread is stuck, and the process ends here.
                std::fprintf(stderr, "monkey: the program %s; the last events:\n%s\n",
                             quiet > AnswerLimit ? "stopped answering" : "ran past its deadline",
                             qPrintable(recent.join(QLatin1Char('\n'))));
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<Clock::rep> last_{0};
    std::thread thread_;
};

} // namespace

QStringList invalidStateFiles(const ProgramFolder& folder)
{
    // Each state file's whole content: one record line, as its writer writes it.
    static const struct {
        const char* folder;
        QRegularExpression name;
        QRegularExpression content;
    } formats[] = {
        // The picture state: a written integer.
        {"/config", QRegularExpression(QStringLiteral("^sta\\.dat$")),
         QRegularExpression(QStringLiteral("^-?\\d+\\r\\n$"))},
        // The stored blood type: a printed integer.
        {"/config", QRegularExpression(QStringLiteral("^blopt\\.dat$")),
         QRegularExpression(QStringLiteral("^[ -]\\d+ \\r\\n$"))},
        // The reader's own blood type: one of the four codes, printed.
        {"/config", QRegularExpression(QStringLiteral("^selbl\\.dat$")),
         QRegularExpression(QStringLiteral("^(a|b|ab|o)\\r\\n$"))},
        // The questionnaires' counters: a written integer or, after a refused
        // next, the same number quoted.
        {"/temp", QRegularExpression(QStringLiteral("^(out|num|selcha)\\.tem$")),
         QRegularExpression(QStringLiteral("^(\\d+|\"\\d+\")\\r\\n$"))},
        // The answers of questions 1 to 99: a written integer.
        {"/temp", QRegularExpression(QStringLiteral("^[1-9]\\d?\\.tem$")),
         QRegularExpression(QStringLiteral("^-?\\d+\\r\\n$"))},
    };
    QStringList problems;
    for (const char* name : {"/config", "/temp"}) {
        const QDir dir(folder.path(QString::fromLatin1(name)));
        for (const QString& file :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const auto format =
                std::find_if(std::begin(formats), std::end(formats), [&](const auto& f) {
                    return QLatin1String(f.folder) == QLatin1String(name) &&
                           f.name.match(file).hasMatch();
                });
            const QString where = QString::fromLatin1(name) + QLatin1Char('/') + file;
            if (format == std::end(formats)) {
                problems << where + QStringLiteral(": no state file of the program");
                continue;
            }
            QFile content(dir.filePath(file));
            if (!content.open(QIODevice::ReadOnly) ||
                !format->content.match(QString::fromLatin1(content.read(4096))).hasMatch())
                problems << where + QStringLiteral(": damaged");
        }
    }
    return problems;
}

Monkey::Monkey(const ProgramFolder& folder, std::uint32_t seed) : folder_(folder), random_(seed)
{
    SetProgramStarter(
        [this](const ProgramCommand& command) { result_.started.push_back(command); });
}

Monkey::~Monkey()
{
    windows_.reset();
    SetProgramStarter({});
}

int Monkey::random(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void Monkey::startProgram()
{
    windows_ = std::make_unique<WindowRegistry>(folder_);
    addProgramWindows(*windows_);
    auto* main = windows_->window<Main>(QStringLiteral("main"));
    QObject::connect(main, &Main::ProgramEnd, main, [this] { ending_ = true; });
    main->Show();
    ++result_.starts;
    ending_ = false;
    held_ = Qt::NoButton;
    recent_ << QStringLiteral("(program started)");
}

void Monkey::endProgram()
{
    windows_.reset();
    ending_ = false;
    recent_ << QStringLiteral("(program ended)");
}

QWidget* Monkey::topWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window;
    }
    return shown.isEmpty() ? nullptr : shown[random(0, int(shown.size()) - 1)];
}

QWidget* Monkey::target(QWidget* window)
{
    QList<QWidget*> widgets;
    QList<int> weights;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->rect().isEmpty()) {
            widgets << widget;
            weights << weightOf(widget);
        }
    }
    if (widgets.isEmpty())
        return window;
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return widgets[pick(random_)];
}

QPoint Monkey::pointIn(QWidget* widget)
{
    return QPoint(random(0, std::max(0, widget->width() - 1)),
                  random(0, std::max(0, widget->height() - 1)));
}

void Monkey::sendEvent()
{
    QWidget* window = topWindow();
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) {
        recent_ << QStringLiteral("(no window to send to)");
        return;
    }
    QPoint point;
    if (random(0, 9) < 7) {
        QWidget* widget = target(window);
        point = widget->mapTo(window, pointIn(widget));
    } else {
        // Anywhere over the window, and a little past its edges.
        point = QPoint(random(-20, window->width() + 20), random(-20, window->height() + 20));
    }
    const QPoint global = window->mapToGlobal(point);
    result_.windows.insert(window->objectName());
    const QString where =
        window->objectName() + QStringLiteral(" (%1,%2) ").arg(point.x()).arg(point.y());

    QEvent* event = nullptr;
    QString what;
    const int kind = random(0, 99);
    if (kind < 30) {
        // A click: press and release on the same place.
        const Qt::MouseButton button = random(0, 9) < 9 ? Qt::LeftButton : Qt::RightButton;
        QCoreApplication::postEvent(handle,
                                    new QMouseEvent(QEvent::MouseButtonPress, point, point, global,
                                                    button, held_ | button, Qt::NoModifier));
        event = new QMouseEvent(QEvent::MouseButtonRelease, point, point, global, button, held_,
                                Qt::NoModifier);
        what = QStringLiteral("click %1").arg(int(button));
    } else if (kind < 40) {
        const Qt::MouseButton button =
            random(0, 9) < 8 ? Qt::LeftButton : (random(0, 1) ? Qt::RightButton : Qt::MiddleButton);
        held_ |= button;
        event = new QMouseEvent(QEvent::MouseButtonPress, point, point, global, button, held_,
                                Qt::NoModifier);
        what = QStringLiteral("press %1").arg(int(button));
    } else if (kind < 50) {
        Qt::MouseButton button = Qt::LeftButton;
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (held_ & b)
                button = b;
        }
        held_ &= ~button;
        event = new QMouseEvent(QEvent::MouseButtonRelease, point, point, global, button, held_,
                                Qt::NoModifier);
        what = QStringLiteral("release %1").arg(int(button));
    } else if (kind < 70) {
        // With a button held, a move is a drag; a drag goes a short way.
        if (held_ != Qt::NoButton && random(0, 1))
            point = lastPoint_ + QPoint(random(-30, 30), random(-30, 30));
        event = new QMouseEvent(QEvent::MouseMove, point, point, window->mapToGlobal(point),
                                Qt::NoButton, held_, Qt::NoModifier);
        what = QStringLiteral("move");
    } else if (kind < 78) {
        const int turn = random(0, 1) ? 120 : -120;
        event = new QWheelEvent(point, global, QPoint(), QPoint(0, turn), held_, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
        what = QStringLiteral("wheel %1").arg(turn);
    } else {
        static const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        } keys[] = {
            {Qt::Key_Return, Qt::NoModifier, "\r"},   {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b"}, {Qt::Key_Space, Qt::NoModifier, " "},
            {Qt::Key_Left, Qt::NoModifier, ""},       {Qt::Key_Right, Qt::NoModifier, ""},
            {Qt::Key_Up, Qt::NoModifier, ""},         {Qt::Key_Down, Qt::NoModifier, ""},
            {Qt::Key_Tab, Qt::NoModifier, "\t"},      {Qt::Key_F4, Qt::AltModifier, ""},
        };
        // Alt+F4 the least often: on the main window it ends the program.
        int index = random(0, int(std::size(keys)) + 5);
        if (index == int(std::size(keys)) - 1 && random(0, 7))
            index = 0;
        if (index >= int(std::size(keys))) {
            const char letter = char('a' + random(0, 25));
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(handle, new QKeyEvent(type, Qt::Key_A + (letter - 'a'),
                                                                  Qt::NoModifier,
                                                                  QString(QLatin1Char(letter))));
            what = QStringLiteral("key %1").arg(QLatin1Char(letter));
        } else {
            const auto& key = keys[index];
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(handle, new QKeyEvent(type, key.key, key.modifiers,
                                                                  QString::fromLatin1(key.text)));
            what = QStringLiteral("key %1").arg(key.key, 0, 16);
            // Alt+F4 is the window system's: it asks the window to close.
            if (key.key == Qt::Key_F4)
                event = new QCloseEvent;
        }
    }
    lastPoint_ = point;
    if (event)
        QCoreApplication::postEvent(handle, event);
    recent_ << QString::number(result_.events) + QLatin1Char(' ') + where + what;
    while (recent_.size() > RecentEvents)
        recent_.removeFirst();
}

QString Monkey::check()
{
    QStringList big;
    bool anyShown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        anyShown = anyShown || qobject_cast<Form*>(window);
        if (window->size() == BigWindow && !qobject_cast<MessageWindow*>(window))
            big << window->objectName();
    }
    if (big.size() > 1)
        return QStringLiteral("more than one big window shows: ") + big.join(QStringLiteral(", "));
    const QStringList files = invalidStateFiles(folder_);
    if (!files.isEmpty())
        return files.join(QStringLiteral("; "));
    // No window left: the program has ended, as the last window's closing ends it.
    if (!anyShown)
        ending_ = true;
    return {};
}

void Monkey::fail(const QString& what)
{
    result_.failure = QStringLiteral("after event %1: %2\nthe last events:\n%3")
                          .arg(result_.events)
                          .arg(what, recent_.join(QLatin1Char('\n')));
}

Monkey::Result Monkey::run(int events, std::chrono::seconds deadline)
{
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    wanted_ = events;
    Watchdog watchdog(deadline, recent_);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    const int outerLevel = QThread::currentThread()->loopLevel() + 1;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        watchdog.alive();
        if (result_.failure.isEmpty()) {
            if (const QString problem = check(); !problem.isEmpty())
                fail(problem);
            else if (clock.elapsed() > std::chrono::milliseconds(deadline).count())
                fail(QStringLiteral("the run took longer than its deadline"));
        }
        const bool stop = !result_.failure.isEmpty() || result_.events >= wanted_;
        if (stop || ending_ || !windows_) {
            // Ending or starting the program waits until every modal loop has
            // returned, as the windows that opened them go with it.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->hide();
                return;
            }
            if (QThread::currentThread()->loopLevel() > outerLevel)
                return;
            if (windows_ && (stop || ending_))
                endProgram();
            if (stop) {
                loop.quit();
                return;
            }
            startProgram();
            return;
        }
        sendEvent();
        ++result_.events;
    });
    ticks.start(1);
    loop.exec();
    ticks.stop();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    return result_;
}
