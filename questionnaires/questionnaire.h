#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "shell/notice.h"
#include "shell/programfolder.h"

// The stepping of a one-question-at-a-time questionnaire, apart from its window.
// The answers live in the answer files temp/<n>.tem, one per question, each
// written the moment it is chosen; the current question lives only in the
// questionnaire's counter file, read before every step and written after it.
// The window keeps only the question it shows, hands it to each step and
// shows what the step returns. Each
// questionnaire gives its setup in its own topic; all of them share temp/ and
// the answer-file names, so one questionnaire's answers exist at a time.
namespace questionnaires {

// A notice the stepping asks the window to show (messages::showNotice).
using messages::Notice;

// What tells one questionnaire from another.
struct QuestionnaireSetup {
    QString counterFile; // one of the counters of shell/statefiles.h
    int questionCount;
    int optionCount;
    // The code that option (0 = the top or left one) stores for question n.
    int (*code)(int question, int option);
    // Shown when next is asked for with no option chosen.
    Notice chooseFirst;
    // A refused next writes the counter again, as a quoted field.
    bool refusalRewritesCounter;
};

class Questionnaire {
public:
    Questionnaire(ProgramFolder folder, QuestionnaireSetup setup);

    const QuestionnaireSetup& setup() const { return setup_; }

    // Where the window goes after a step.
    struct Step {
        int question;
        // The option to show chosen; nothing means every option cleared.
        std::optional<int> chosen;
        // The notice to show over the new state, if any.
        const Notice* notice = nullptr;
    };

    // The window's load: old answers go, the counter starts at 1. Only here is a
    // missing temp/ created.
    void load();
    // Answers gone, counter back at 1.
    void reset();

    // The question the counter names. A counter file that is missing or names
    // no question of ours (changed from outside) gives way to the question the
    // window shows, so the user can go on from there; so does a counter whose
    // last write failed, since it still names an earlier question.
    int current(int shown) const;

    // What became of an option chosen.
    enum class Answer { Kept, KeptLast, NotKept };
    // Stores the option chosen for the current question. KeptLast makes
    // Finish available; NotKept means nothing was stored and the window tells
    // the user (AnswerNotKept) and takes the choice back.
    Answer answer(int option, int shown);
    // On to the next question; refused while no option is chosen, and while
    // the counter cannot take the new question (ProgressNotKept).
    Step next(bool optionChosen, int shown);
    // Back to the question before, with its stored answer chosen; refused,
    // like next, while the counter cannot be written.
    Step previous(int shown);

    // After the last answer, where a questionnaire finishes at once: the
    // counter back at 1, the answers kept for the scoring.
    void finish();

    // Every stored answer, question 1 first; nothing when any answer file is
    // missing or does not hold a whole number, since a result built on part of
    // the answers would be a made-up one.
    std::optional<std::vector<int>> readAnswers() const;

    // The notices every questionnaire shares, and the one for answers lost
    // before scoring.
    static const Notice FirstQuestion;
    static const Notice LastQuestion;
    static const Notice DataLost;
    // A write that failed (a full disk, a read-only file or folder, a folder
    // in the file's place): the answer, or the step to another question.
    static const Notice AnswerNotKept;
    static const Notice ProgressNotKept;

private:
    std::optional<int> counter() const;
    bool writeCounter(int question);
    // The form a refused next leaves: the same number, as a quoted field.
    void writeCounterQuoted(int question);
    bool counterWritten(bool written);
    // A refused step stays where it is, with the stored answer still chosen.
    Step stay(int question, const Notice& notice) const;
    std::optional<int> storedOption(int question) const;

    ProgramFolder folder_;
    QuestionnaireSetup setup_;
    bool counterCurrent_ = true;
};

} // namespace questionnaires
