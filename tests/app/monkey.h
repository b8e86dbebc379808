#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/programstart.h"
#include "shell/programfolder.h"

class Form;
class QWidget;
class QWindow;
class WindowRegistry;

// A seeded random user of the whole program: mouse presses, moves, drags,
// releases, wheel turns and key presses on whatever window is on top, with a
// bias to menu entries and content controls. The events are posted, as input
// from the window system is, so that a modal message window's nested loop
// takes them too and the monkey can press its OK button. While a questionnaire
// is on top it mostly answers and moves on, as a user taking the test does,
// so that runs reach the last question, the result and the finished state.
// After every event it checks that the program still runs its event loop,
// that at most one of the big windows shows, that every state file is whole
// or absent, and that what the windows show agrees with their files: each
// questionnaire's question number with its counter, the blood-type panel's
// type with the stored one.
//
// When the last window closes or the exit timer ticks, the program has ended:
// the monkey starts it again on the same folder, as a user would.
class Monkey {
public:
    Monkey(ProgramFolder folder, std::uint32_t seed);
    ~Monkey();

    struct Result {
        int events = 0;
        int starts = 0;
        // Empty when every check held; else what failed and the events before it.
        QString failure;
        std::vector<ProgramCommand> started;
        // Every window the monkey sent an event to.
        QSet<QString> windows;
        // Presses of a questionnaire's finish or result button while it showed.
        int finishes = 0;
    };
    // Sends that many events; a run that has not ended by the deadline fails.
    Result run(int events, std::chrono::seconds deadline);

private:
    void startProgram();
    void endProgram();
    void tick();
    void sendEvent();
    // A click on a questionnaire's answer, next or finish control; false when
    // the top window is no questionnaire.
    bool answerQuestionnaire(QWidget* window);
    QString disagreement() const;
    QWidget* topWindow();
    QWidget* target(QWidget* window);
    QPoint pointIn(QWidget* widget);
    void fail(const QString& what);
    QString check();
    int random(int low, int high);

    ProgramFolder folder_;
    std::mt19937 random_;
    std::unique_ptr<WindowRegistry> windows_;
    Result result_;
    int wanted_ = 0;
    bool ending_ = false;
    bool answeredLast_ = false;
    Qt::MouseButtons held_;
    QPoint lastPoint_;
    QStringList recent_;
};

// Every state file in config/ and temp/: a failure text for each file that is
// not whole by its own format, or that the program has no format for.
QStringList invalidStateFiles(const ProgramFolder& folder);
