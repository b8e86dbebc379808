/*
 * Tests how a Questionnaire steps through its questions inside a scratch program folder.
 * /temp/count.tem names the question on screen, each answer goes to /temp/N.tem as a number
 * followed by CR LF, and next, previous, reset and finish rewrite the counter. The Stepping
 * fixture makes /temp before each test. Each write-failure test goes through kWriteFailures with
 * BlockedWrite and skips any kind that cannot be set up there. It then remakes /temp so the next
 * kind starts clean.
 */
#include "questionnaires/questionnaire.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/testprogramfolder.h"
#include "tests/support/writefailures.h"

namespace {

using questionnaires::Questionnaire;
using questionnaires::QuestionnaireSetup;

// Sixteen questions of five options storing 1 to 5; a refused next writes
// the counter again.
const QuestionnaireSetup FiveOptions{
    QStringLiteral("/temp/count.tem"),          16,  5, [](int, int option) { return option + 1; },
    {QStringLiteral("请做出选择！"), 600, 480}, true};

class Stepping : public ::testing::Test {
protected:
    Stepping() { folder.makeFolder("/temp"); }
    // The raw bytes, so that the quoted and bare written forms can be told apart.
    QByteArray counter() const { return folder.read("/temp/count.tem"); }

    TestProgramFolder folder;
};

} // namespace

TEST_F(Stepping, CounterReadsBothWrittenFormsAndGivesWayToTheShownQuestionWhenDamaged)
{
    // current(3) takes the counter when it reads as a whole number from 1 to 16, bare or in
    // quotes. Anything else gives back the shown question, 3. "17" is past the sixteen questions,
    // "0" is below the first, and "2.5" is no whole number, so each of them gives 3.
    questionnaires::Questionnaire questionnaire(folder.folder(), FiveOptions);
    const struct {
        const char* bytes; // nullptr: no counter file
        int current;
    } cases[] = {
        {"7\r\n", 7}, {"\"7\"\r\n", 7}, {nullptr, 3},   {"", 3},           {"x\r\n", 3},
        {"0\r\n", 3}, {"17\r\n", 3},    {"2.5\r\n", 3}, {"\"..\"\r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes ? c.bytes : "missing");
        // Removed first, so that the missing-file case cannot read the previous case's file.
        QFile::remove(folder.path("/temp/count.tem"));
        if (c.bytes)
            folder.write("/temp/count.tem", c.bytes);
        EXPECT_EQ(questionnaire.current(3), c.current);
    }
}

TEST_F(Stepping, AnswersAreReadWholeOrNotAtAll)
{
    questionnaires::Questionnaire questionnaire(folder.folder(), FiveOptions);
    // Question n stores n % 5 + 1: question 1 gets 2, which the front check expects.
    for (int n = 1; n <= 16; ++n)
        folder.write(QStringLiteral("/temp/%1.tem").arg(n), QByteArray::number(n % 5 + 1) + "\r\n");
    // A whole number outside the codes is still an answer, counted for no type.
    folder.write("/temp/16.tem", "9\r\n");
    const std::optional<std::vector<int>> answers = questionnaire.readAnswers();
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->size(), 16u);
    EXPECT_EQ(answers->front(), 2);
    // 9 is not one of the codes 1 to 5, yet it is still read as question 16's answer.
    EXPECT_EQ(answers->back(), 9);

    // Any one damaged file makes the whole read fail. No partial list comes back.
    for (const char* damage : {"", "x\r\n", "2.5\r\n", "\r\n", "99999\r\n"}) {
        SCOPED_TRACE(damage);
        folder.write("/temp/8.tem", damage);
        EXPECT_FALSE(questionnaire.readAnswers());
    }
    // A file that is missing fails the read too.
    QFile::remove(folder.path("/temp/8.tem"));
    EXPECT_FALSE(questionnaire.readAnswers());
}

TEST_F(Stepping, ARefusedNextRewritesTheCounterOnlyWhereTheSetupSaysSo)
{
    QuestionnaireSetup quiet = FiveOptions;
    quiet.refusalRewritesCounter = false;
    quiet.chooseFirst = {QStringLiteral("请确定您已经做出选择！"), 900, 480};
    const struct {
        const QuestionnaireSetup* setup;
        // FiveOptions writes the counter again in its quoted form. The quiet setup leaves the
        // bytes "4\r\n" just as they were.
        QByteArray after;
    } cases[] = {{&FiveOptions, "\"4\"\r\n"}, {&quiet, "4\r\n"}};
    for (const auto& c : cases) {
        folder.write("/temp/count.tem", "4\r\n");
        Questionnaire questionnaire(folder.folder(), *c.setup);
        // Going on with no choice made is refused. The step stays at question 4 and carries the
        // setup's chooseFirst notice.
        const Questionnaire::Step step = questionnaire.next(false, 4);
        EXPECT_EQ(step.question, 4);
        ASSERT_NE(step.notice, nullptr);
        EXPECT_EQ(step.notice->text, c.setup->chooseFirst.text);
        EXPECT_FLOAT_EQ(step.notice->left, c.setup->chooseFirst.left);
        EXPECT_EQ(counter(), c.after);
    }
}

TEST_F(Stepping, FinishPutsTheCounterBackAndKeepsTheAnswers)
{
    Questionnaire questionnaire(folder.folder(), FiveOptions);
    questionnaire.load();
    folder.write("/temp/count.tem", "16\r\n");
    // Question 16 is the last one, so the answer comes back as KeptLast.
    EXPECT_EQ(questionnaire.answer(2, 16), Questionnaire::Answer::KeptLast);
    questionnaire.finish();
    // finish puts the counter back to question 1. 16.tem keeps option 2 stored as 2 + 1 = 3.
    EXPECT_EQ(counter(), "1\r\n");
    EXPECT_EQ(folder.read("/temp/16.tem"), "3\r\n");
}

TEST_F(Stepping, AnAnswerRecreatesAVanishedTempFolder)
{
    Questionnaire questionnaire(folder.folder(), FiveOptions);
    questionnaire.load();
    ASSERT_TRUE(QDir(folder.path("/temp")).removeRecursively());
    // The answer makes /temp again and stores option 4 as 5 in 1.tem.
    questionnaire.answer(4, 1);
    EXPECT_EQ(folder.read("/temp/1.tem"), "5\r\n");
}

// Every write failure a user meets, on the answer file and on the counter: a
// failed answer is reported, a failed step stays where it is, and no rating
// ever lands in another question's file.
TEST_F(Stepping, AnAnswerThatCannotBeWrittenIsReported)
{
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        Questionnaire questionnaire(folder.folder(), FiveOptions);
        questionnaire.load();
        folder.write("/temp/count.tem", "5\r\n");
        const QString file = folder.path("/temp/5.tem");
        // A FIFO in the answer's place is replaced like any old file. The answer is kept, and
        // 5.tem holds option 1 stored as 2.
        const bool fifo = failure.kind == WriteFailure::FifoInPlace;
        {
            const BlockedWrite blocked(failure.kind, file, std::nullopt);
            if (!blocked.holds())
                continue;
            const Questionnaire::Answer answer = questionnaire.answer(1, 5);
            // A FIFO is replaced by the answer like any old file.
            EXPECT_EQ(answer, fifo ? Questionnaire::Answer::Kept : Questionnaire::Answer::NotKept);
            // For every other kind, 5.tem must not end up as a regular file holding the answer.
            EXPECT_EQ(QFileInfo(file).isFile() && folder.read("/temp/5.tem") == "2\r\n", fifo);
        }
        QDir(folder.path("/temp")).removeRecursively();
        folder.makeFolder("/temp");
    }
}

TEST_F(Stepping, AStepWhoseCounterCannotBeWrittenStaysAtItsQuestion)
{
    for (const WriteFailureCase& failure : kWriteFailures) {
        if (failure.kind == WriteFailure::FifoInPlace)
            continue; // the counter replaces it and the step goes on
        SCOPED_TRACE(failure.name);
        Questionnaire questionnaire(folder.folder(), FiveOptions);
        questionnaire.load();
        {
            // The counter is blocked while it still holds "4\r\n".
            const BlockedWrite blocked(failure.kind, folder.path("/temp/count.tem"),
                                       QByteArray("4\r\n"));
            if (!blocked.holds())
                continue;
            // Both next and previous are run. Each must stay at question 4 with the
            // ProgressNotKept notice, rather than moving on with progress it cannot write.
            for (const auto& step : {questionnaire.next(true, 4), questionnaire.previous(4)}) {
                EXPECT_EQ(step.question, 4);
                EXPECT_EQ(step.notice, &Questionnaire::ProgressNotKept);
            }
            // The question on screen is still the one answered.
            EXPECT_EQ(questionnaire.current(4), 4);
        }
        QDir(folder.path("/temp")).removeRecursively();
        folder.makeFolder("/temp");
    }
}

TEST_F(Stepping, AStaleCounterNeverDecidesWhereAnAnswerGoes)
{
    // The reset back at question 1 fails to write the counter, which still
    // names question 7; the next answer is question 1's all the same.
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        Questionnaire questionnaire(folder.folder(), FiveOptions);
        questionnaire.load();
        {
            const BlockedWrite blocked(failure.kind, folder.path("/temp/count.tem"),
                                       QByteArray("7\r\n"));
            if (!blocked.holds())
                continue;
            questionnaire.reset();
            // The counter file still reads 7, a valid question. current(1) gives 1 all the same,
            // because after the failed write the shown question wins over the file.
            EXPECT_EQ(questionnaire.current(1), 1);
            questionnaire.answer(3, 1);
            // Option 3 goes to 1.tem. Nothing may be written for the question that the stale
            // counter names.
            EXPECT_FALSE(folder.exists("/temp/7.tem"));
        }
        QDir(folder.path("/temp")).removeRecursively();
        folder.makeFolder("/temp");
    }
}
