/*
 * Steps through a questionnaire whose state lives only in files. Each answer is written to its own
 * answer file the moment it is chosen, and the current question is read from the counter file
 * before each step and written after it. A step turns the question the window shows into a Step
 * for the window: the target question, the option to show chosen and an optional notice.
 * counterCurrent_ records whether the last counter write succeeded; while it did not, the shown
 * question stands in for the counter.
 */
#include "questionnaires/questionnaire.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "shell/answerfiles.h"
#include "shell/statefiles.h"

namespace questionnaires {

const Notice Questionnaire::FirstQuestion{QStringLiteral("这是第一个题目，再往前没有啦^o^"), 300,
                                          480};
const Notice Questionnaire::LastQuestion{QStringLiteral("这是最后一个题目，再往后没有啦^o^"), 300,
                                         480};
const Notice Questionnaire::DataLost{QStringLiteral("部分数据丢失，未载入完整。"), 600, 480};
const Notice Questionnaire::AnswerNotKept{QStringLiteral("答案未能保存！"), 1360, 480};
const Notice Questionnaire::ProgressNotKept{QStringLiteral("进度未能保存！"), 1360, 480};

Questionnaire::Questionnaire(ProgramFolder folder, QuestionnaireSetup setup)
    : folder_(std::move(folder)), setup_(std::move(setup))
{
}

void Questionnaire::load()
{
    answers::DeleteAnswerFiles(folder_);
    // Goes through WithTempFolder, so a missing temp/ is created and the counter write is tried
    // once more.
    answers::WithTempFolder(folder_, [this] { return writeCounter(1); });
}

void Questionnaire::reset()
{
    answers::DeleteAnswerFiles(folder_);
    writeCounter(1);
}

int Questionnaire::current(int shown) const
{
    // With 50 questions, a shown 0 becomes 1 and a shown 70 becomes 50.
    const int onScreen = std::clamp(shown, 1, setup_.questionCount);
    if (!counterCurrent_)
        return onScreen;
    return counter().value_or(onScreen);
}

Questionnaire::Answer Questionnaire::answer(int option, int shown)
{
    const int question = current(shown);
    // temp/ may have gone since the load; it comes back once.
    const bool kept = answers::WithTempFolder(folder_, [&] {
        return statefiles::writeAnswer(folder_, question,
                                       static_cast<std::int16_t>(setup_.code(question, option)));
    });
    if (!kept)
        return Answer::NotKept;
    return question == setup_.questionCount ? Answer::KeptLast : Answer::Kept;
}

Questionnaire::Step Questionnaire::next(bool optionChosen, int shown)
{
    const int question = current(shown);
    if (!optionChosen) {
        if (setup_.refusalRewritesCounter)
            writeCounterQuoted(question);
        // The counter is not advanced. No option is shown chosen, and the setup's chooseFirst
        // notice asks for one.
        return {question, std::nullopt, &setup_.chooseFirst};
    }
    if (question < setup_.questionCount) {
        // The counter is written before the window moves, so a failed write keeps the window on
        // the question the files still name.
        if (!writeCounter(question + 1))
            return stay(question, ProgressNotKept);
        return {question + 1, std::nullopt};
    }
    // The last question keeps its stored answer but shows none, so Finish
    // comes back only when an option is chosen there again.
    writeCounter(setup_.questionCount);
    return {setup_.questionCount, std::nullopt, &LastQuestion};
}

Questionnaire::Step Questionnaire::previous(int shown)
{
    const int question = current(shown);
    if (question <= 1) {
        // Written even at question 1, so a counter that was missing or out of range is set back to
        // 1.
        writeCounter(1);
        return {1, std::nullopt, &FirstQuestion};
    }
    if (!writeCounter(question - 1))
        return stay(question, ProgressNotKept);
    return {question - 1, storedOption(question - 1)};
}

void Questionnaire::finish()
{
    writeCounter(1);
}

std::optional<std::vector<int>> Questionnaire::readAnswers() const
{
    std::vector<int> answers;
    answers.reserve(static_cast<std::size_t>(setup_.questionCount));
    for (int question = 1; question <= setup_.questionCount; ++question) {
        const std::optional<std::int16_t> code = statefiles::readAnswer(folder_, question);
        if (!code)
            return std::nullopt;
        answers.push_back(*code);
    }
    return answers;
}

std::optional<int> Questionnaire::counter() const
{
    const std::optional<int> question =
        statefiles::readQuestionCounter(folder_, setup_.counterFile);
    if (!question || *question < 1 || *question > setup_.questionCount)
        return std::nullopt;
    return question;
}

bool Questionnaire::writeCounter(int question)
{
    return counterWritten(statefiles::writeQuestionCounter(folder_, setup_.counterFile, question));
}

void Questionnaire::writeCounterQuoted(int question)
{
    counterWritten(statefiles::writeQuestionCounterQuoted(folder_, setup_.counterFile, question));
}

bool Questionnaire::counterWritten(bool written)
{
    // Every write, including the quoted form and those whose result is ignored, overwrites this
    // flag, so one later success makes the file trusted again.
    counterCurrent_ = written;
    return written;
}

Questionnaire::Step Questionnaire::stay(int question, const Notice& notice) const
{
    return {question, storedOption(question), &notice};
}

std::optional<int> Questionnaire::storedOption(int question) const
{
    const std::optional<std::int16_t> code = statefiles::readAnswer(folder_, question);
    if (!code)
        return std::nullopt;
    // The first option whose code matches wins. A stored code that no option gives, such as one
    // written from outside, shows nothing chosen.
    for (int option = 0; option < setup_.optionCount; ++option) {
        if (setup_.code(question, option) == *code)
            return option;
    }
    return std::nullopt;
}

} // namespace questionnaires
