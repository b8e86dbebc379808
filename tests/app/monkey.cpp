#include "tests/app/monkey.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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
#include "controls/xpgroupbox.h"
#include "bloodtype/bla_texts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/timer.h"
#include "platform/smartnetxpbutton.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "shell/messagewindow.h"
#include "shell/statefiles.h"
#include "shell/windowregistry.h"
#include "tests/support/linebreaks.h"

namespace {

// The size of the main window and every topic window, in pixels.
constexpr QSize BigWindow(534, 360);
// An event loop that has not come round for this long no longer answers.
constexpr std::chrono::seconds AnswerLimit(30);
constexpr int RecentEvents = 40;
// The share of events, in percent, that answer a questionnaire on top.
constexpr int Answering = 90;

// What the monkey answers in each questionnaire, and what shows its progress.
struct QuestionnaireControls {
    const char* window;
    const char* number;        // the label of the question number
    QLatin1StringView counter; // its counter file
    std::vector<const char*> answers;
    struct Step {
        const char* name;
        double weight;
        bool finishes = false;
    };
    // Next, previous, and what finishes or shows the result.
    std::vector<Step> steps;
};
const QuestionnaireControls Questionnaires[] = {
    {"chtest",
     "lnum",
     statefiles::TemperamentCounter,
     {"Im1", "Im2", "Im3", "Im4", "Im5", "L2", "L1", "L0", "L1de", "label2"},
     {{"Lnext", 8}, {"Llast", 0.5}, {"resta", 8, true}, {"cong", 1}}},
    {"ftest",
     "lnum",
     statefiles::IntroversionCounter,
     {"xpradiobutton1", "xpradiobutton2", "xpradiobutton3"},
     {{"Lnext", 3}, {"Llast", 0.2}, {"label2", 3, true}}},
    {"fout",
     "lnumn",
     statefiles::SelfImageCounter,
     {"x1", "x2", "x3", "x4", "x5"},
     {{"Lnext", 5}, {"Llast", 0.3}, {"label2", 5, true}}},
};

// How much more often a control is picked than a plain widget: the menu
// entries most, then what a user clicks in a window's content. The ways out
// of the program come seldom, so a run stays long enough to finish a
// questionnaire.
double weightOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    if (name == QLatin1String("xpcmdbutton2") || name == QLatin1String("Imclose"))
        return 0.2;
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

// A pattern that matches these paths and no other.
QRegularExpression exactly(std::initializer_list<QLatin1StringView> paths)
{
    QStringList escaped;
    for (const QLatin1StringView path : paths)
        escaped << QRegularExpression::escape(QString(path));
    return QRegularExpression(QStringLiteral("^(") + escaped.join(QLatin1Char('|')) +
                              QStringLiteral(")$"));
}

} // namespace

QStringList invalidStateFiles(const ProgramFolder& folder)
{
    // Each state file's whole content: one record line, as its writer writes it.
    static const struct {
        QRegularExpression path;
        QRegularExpression content;
    } formats[] = {
        // The picture state: a written integer.
        {exactly({statefiles::PictureStateFile}),
         QRegularExpression(QStringLiteral("^-?\\d+\\r\\n$"))},
        // The stored blood type: a printed integer.
        {exactly({statefiles::StoredTypeFile}),
         QRegularExpression(QStringLiteral("^[ -]\\d+ \\r\\n$"))},
        // The reader's own blood type: one of the four codes, printed.
        {exactly({statefiles::OwnTypeFile}),
         QRegularExpression(QStringLiteral("^(a|b|ab|o)\\r\\n$"))},
        // The questionnaires' counters: a written integer or, after a refused
        // next, the same number quoted.
        {exactly({statefiles::TemperamentCounter, statefiles::IntroversionCounter,
                  statefiles::SelfImageCounter}),
         QRegularExpression(QStringLiteral("^(\\d+|\"\\d+\")\\r\\n$"))},
        // The answers of questions 1 to 99: a written integer.
        {QRegularExpression(
             QStringLiteral("^") + QRegularExpression::escape(QString(statefiles::TempFolder)) +
             QStringLiteral("/[1-9]\\d?") +
             QRegularExpression::escape(statefiles::AnswerFileSuffix) + QStringLiteral("$")),
         QRegularExpression(QStringLiteral("^-?\\d+\\r\\n$"))},
    };
    QStringList problems;
    const QString config = QFileInfo(statefiles::PictureStateFile).path();
    for (const QString& name : {config, QString(statefiles::TempFolder)}) {
        const QDir dir(folder.path(name));
        for (const QString& file :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString where = name + QLatin1Char('/') + file;
            const auto format =
                std::find_if(std::begin(formats), std::end(formats),
                             [&](const auto& f) { return f.path.match(where).hasMatch(); });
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

Monkey::Monkey(ProgramFolder folder, std::uint32_t seed) : folder_(std::move(folder)), random_(seed)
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
    QList<double> weights;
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

bool Monkey::answerQuestionnaire(QWidget* window)
{
    const auto controls =
        std::find_if(std::begin(Questionnaires), std::end(Questionnaires), [window](const auto& q) {
            return window->objectName() == QLatin1String(q.window);
        });
    if (controls == std::end(Questionnaires))
        return false;
    std::vector<QWidget*> widgets;
    std::vector<double> weights;
    std::vector<bool> finishing;
    const auto add = [&](const char* name, double weight, bool finishes) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (widget && widget->isVisible()) {
            widgets.push_back(widget);
            weights.push_back(weight);
            finishing.push_back(finishes);
        }
    };
    // As a user does, mostly an answer and then a step on, in turn.
    const bool answering = answeredLast_ == (random(0, 9) == 0);
    if (answering) {
        for (const char* answer : controls->answers)
            add(answer, 1, false);
    } else {
        for (const auto& step : controls->steps)
            add(step.name, step.weight, step.finishes);
    }
    if (widgets.empty())
        return false;
    answeredLast_ = answering;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    const std::size_t picked = pick(random_);
    QWidget* widget = widgets[picked];
    const QString name = widget->objectName();
    if (finishing[picked])
        ++result_.finishes;
    const QPoint point = widget->mapTo(window, QPoint(widget->width() / 2, widget->height() / 2));
    const QPoint global = window->mapToGlobal(point);
    QWindow* handle = window->windowHandle();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            handle,
            new QMouseEvent(type, point, point, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? held_ | Qt::LeftButton : held_,
                            Qt::NoModifier));
    result_.windows.insert(window->objectName());
    const auto* number = window->findChild<Label*>(QString::fromLatin1(controls->number));
    recent_ << QString::number(result_.events) + QLatin1Char(' ') + window->objectName() +
                   QStringLiteral(" answer ") + name + QLatin1Char(' ') +
                   (number ? number->Caption() : QString());
    return true;
}

void Monkey::sendEvent()
{
    QWidget* window = topWindow();
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) {
        recent_ << QStringLiteral("(no window to send to)");
        return;
    }
    if (held_ == Qt::NoButton && random(0, 99) < Answering && answerQuestionnaire(window)) {
        while (recent_.size() > RecentEvents)
            recent_.removeFirst();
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

namespace {

// A control of the kind (a label or a text box, which lay out their text
// alike) on the window whose lines break where Chinese text may not.
template <class Kind> QString forbiddenBreakIn(QWidget* window)
{
    for (const Kind* control : window->findChildren<Kind*>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QStringList forbidden = forbiddenLineBreaks(control->layout().lines());
        if (!forbidden.isEmpty())
            return QStringLiteral("%1 of %2 breaks its lines at %3")
                .arg(control->objectName(), window->objectName(),
                     forbidden.join(QStringLiteral(", ")));
    }
    return {};
}

// A label or text box on screen whose lines break where Chinese text may not.
QString forbiddenBreakShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const QString& problem :
             {forbiddenBreakIn<Label>(window), forbiddenBreakIn<TextBox>(window)}) {
            if (!problem.isEmpty())
                return problem;
        }
    }
    return {};
}

} // namespace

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
    if (QString problem = forbiddenBreakShown(); !problem.isEmpty())
        return problem;
    // A message on top may stand before its step has set the label.
    if (!QApplication::activeModalWidget()) {
        if (QString problem = disagreement(); !problem.isEmpty())
            return problem;
    }
    // No window left: the program has ended, as the last window's closing ends it.
    if (!anyShown)
        ending_ = true;
    return {};
}

QString Monkey::disagreement() const
{
    if (!windows_)
        return {};
    for (const QuestionnaireControls& q : Questionnaires) {
        // A window on its way out of the program keeps its last question.
        const Form* window = windows_->existing(QString::fromLatin1(q.window));
        const auto* number =
            window ? window->findChild<Label*>(QString::fromLatin1(q.number)) : nullptr;
        if (!number || !window->isVisible() || ending_)
            continue;
        // "第12题" in the temperament test, "12" in the others.
        static const QRegularExpression digits(QStringLiteral("\\d+"));
        const QString shown = digits.match(number->Caption()).captured();
        const std::optional<int> stored = statefiles::readQuestionCounter(folder_, q.counter);
        if (!stored || QString::number(*stored) != shown)
            return QStringLiteral("%1 shows question %2, its counter holds %3")
                .arg(QLatin1String(q.window), shown,
                     stored ? QString::number(*stored) : QStringLiteral("nothing"));
    }
    // The temperament test offers its result only while all its answers are there.
    const Form* chtest = windows_->existing(QStringLiteral("chtest"));
    const QWidget* result = chtest ? chtest->findChild<QWidget*>(QStringLiteral("resta")) : nullptr;
    if (result && chtest->isVisible() && result->isVisibleTo(chtest) && !ending_) {
        QStringList missing;
        for (int n = 1; n <= 60; ++n) {
            if (!statefiles::readAnswer(folder_, n))
                missing << QString::number(n);
        }
        if (!missing.isEmpty())
            return QStringLiteral("chtest offers its result without the answers to %1")
                .arg(missing.join(QLatin1Char(' ')));
    }
    // The blood-type panel names the type the file stores.
    const Form* bla = windows_->existing(QStringLiteral("bla"));
    const auto* panel = bla ? bla->findChild<xpgroupbox*>(QStringLiteral("xpgroupbox1")) : nullptr;
    if (panel && bla->isVisible() && panel->isVisibleTo(bla)) {
        const std::optional<int> type = statefiles::readStoredType(folder_);
        if (!type || *type == statefiles::NoType || panel->Caption() != bla_texts::typeName(*type))
            return QStringLiteral("bla's panel shows %1, blopt.dat holds %2")
                .arg(panel->Caption(), type ? QString::number(*type) : QStringLiteral("nothing"));
    }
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
        // Nobody acts before the preload, 100 ms after the start: its loads
        // clear the questionnaires' answers, which no user could have given yet.
        if (windows_->window<Main>(QStringLiteral("main"))->Ttry->Enabled())
            return;
        sendEvent();
        ++result_.events;
    });
    ticks.start(1);
    loop.exec();
    ticks.stop();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    return result_;
}
