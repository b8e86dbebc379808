/*
 * Runs one set of behaviour tests on both questionnaire windows, ftest and fout, and then whole
 * passes from the first question to the result. A Questionnaire record gives each window's child
 * names, its counter file, its question count and its text and code functions. The Questionnaires
 * fixture finds controls by object name and reads the counter and the per-question answer files
 * through the test folder. It clicks the controls and captures modal message windows together with
 * the question number shown behind them. The counter file holds the current question as a decimal
 * number followed by CRLF, and /temp/N.tem holds the code stored for question N. WholePass answers
 * every question, finishes, and checks the result text, the reset and that each result fits the
 * msgmid window.
 */
#include <functional>
#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpradiobutton.h"
#include "personality/fout.h"
#include "personality/fout_texts.h"
#include "personality/foutscoring.h"
#include "personality/ftest.h"
#include "personality/ftest_texts.h"
#include "personality/ftestscoring.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shell/main.h"
#include "shell/msgmid.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/writefailures.h"

namespace {

// What a test needs to know of one questionnaire window.
struct Questionnaire {
    const char* name;
    const char* number;
    const char* text;
    std::vector<const char*> options;
    // Path of the file holding the current question number, relative to the test folder.
    const char* counter;
    // Number of the last question, where Next is refused and Finish can appear.
    int count;
    // The text lcont or lcontn shows for question n.
    QString (*question)(int n);
    // The code an option stores on question n, the top (or left) one 0.
    int (*code)(int n, int option);
};

const Questionnaire Introversion{"ftest",
                                 "lnum",
                                 "lcont",
                                 {"xpradiobutton1", "xpradiobutton2", "xpradiobutton3"},
                                 "/temp/out.tem",
                                 50,
                                 [](int n) { return ftest_texts::question(n); },
                                 [](int, int option) { return option + 1; }};
const Questionnaire SelfImage{"fout",
                              "lnumn",
                              "lcontn",
                              {"x1", "x2", "x3", "x4", "x5"},
                              "/temp/selcha.tem",
                              16,
                              [](int n) { return fout_texts::question(n).text; },
                              [](int n, int option) {
                                  // Odd questions list the types turned one place on.
                                  constexpr int odd[] = {5, 1, 2, 3, 4};
                                  // For example, question 1's top option stores 5 and its second
                                  // stores 1, while question 2's top option stores 1.
                                  return n % 2 ? odd[option] : option + 1;
                              }};

// Lets gtest print the parameter by its window name instead of as raw bytes.
void PrintTo(const Questionnaire& questionnaire, std::ostream* out)
{
    *out << questionnaire.name;
}

QByteArray record(int value)
{
    // The file form of a stored number, e.g. record(3) is "3\r\n", for comparing file contents
    // exactly.
    return QByteArray::number(value) + "\r\n";
}

QString answerFile(int n)
{
    // The path of question n's answer file, inside the temp folder and relative to the test
    // folder.
    return QStringLiteral("/temp/%1.tem").arg(n);
}

// What a modal message window showed while it was up, and the question
// number that stood behind it.
struct Seen : MessageSeen {
    QString questionBehind;
};

class Questionnaires : public ProgramWindowsTest,
                       public ::testing::WithParamInterface<Questionnaire> {
protected:
    const Questionnaire& q() const { return GetParam(); }

    QuestionnaireWindow* w()
    {
        // The window is shown only when hidden, so repeated accessor calls within a test do not
        // show it again.
        auto* window = windows().window<QuestionnaireWindow>(QString::fromLatin1(q().name));
        if (!window->isVisible())
            window->Show();
        return window;
    }
    Label* number() { return w()->findChild<Label*>(QString::fromLatin1(q().number)); }
    Label* text() { return w()->findChild<Label*>(QString::fromLatin1(q().text)); }
    xpradiobutton* option(int i)
    {
        return w()->findChild<xpradiobutton*>(QString::fromLatin1(q().options[std::size_t(i)]));
    }
    std::optional<int> chosen()
    {
        std::optional<int> found;
        // Scans every option, flagging a test failure if more than one is marked; the result is
        // empty when none is.
        for (int i = 0; i < int(q().options.size()); ++i) {
            if (option(i)->Value()) {
                EXPECT_FALSE(found) << "two options chosen";
                found = i;
            }
        }
        return found;
    }
    QByteArray counter() const { return folder.read(QString::fromLatin1(q().counter)); }
    int answerFiles() const
    {
        // The patterns match names of one or two characters, so only answer files 1–99 are counted
        // and the counter files, with longer names, are not.
        return int(QDir(folder.path("/temp")).entryList({"?.tem", "??.tem"}, QDir::Files).size());
    }
    bool finishClickable()
    {
        // Label1 and label2 take turns, exactly one shown at a time; label2 being visible is what
        // makes Finish clickable.
        EXPECT_NE(w()->Label1->Visible(), w()->label2->Visible());
        return w()->label2->Visible();
    }

    void choose(int i) { click(option(i)); }
    void next() { click(w()->Lnext); }
    void previous() { click(w()->Llast); }
    void finish() { click(w()->label2); }
    // Answers every question before n with the top option and moves on to n.
    void goTo(int n)
    {
        // Choosing the top option first gives every question an answer, so each Next moves on.
        while (number()->Caption().toInt() < n) {
            choose(0);
            next();
        }
    }

    // Runs a step that shows one modal message window; reads it and presses OK.
    Seen expectModal(const std::function<void()>& step)
    {
        QString behind;
        const MessageSeen seen =
            ::expectModal(step, [this, &behind](QWidget*) { behind = number()->Caption(); });
        return {seen, behind};
    }

    // Shows the question, counter and options a state should have.
    void expectAt(int n, std::optional<int> chosenOption = std::nullopt)
    {
        // The counter file must always hold the number shown, so both are checked together.
        EXPECT_EQ(number()->Caption(), QString::number(n));
        EXPECT_EQ(text()->Caption(), q().question(n));
        EXPECT_EQ(counter(), record(n));
        EXPECT_EQ(chosen(), chosenOption);
    }
    void expectStartedAgain()
    {
        expectAt(1);
        EXPECT_FALSE(finishClickable());
        // A fresh start leaves no answer files behind, not just the first question shown.
        EXPECT_EQ(answerFiles(), 0);
    }
};

TEST_P(Questionnaires, LoadClearsOldAnswersAndCreatesTheTempFolder)
{
    // The temp folder does not exist before the first showing; the window creates it.
    EXPECT_FALSE(folder.exists("/temp"));
    w();
    EXPECT_EQ(counter(), record(1));
    EXPECT_EQ(windows().creations("msg"), 0);
    expectStartedAgain();

    // Leftover answers and a stale counter stand for files left by an earlier run.
    folder.write("/temp/1.tem", "2\r\n");
    folder.write("/temp/10.tem", "2\r\n");
    folder.write(q().counter, "7\r\n");
    // As at the next start of the program.
    delete windows().existing(QString::fromLatin1(q().name));
    w();
    expectStartedAgain();
}

TEST_P(Questionnaires, AnAnswerIsStoredTheMomentItIsChosen)
{
    goTo(3);
    // Goes through the options from last to first, so each click overwrites the one before and the
    // file is seen to change every time.
    for (int option = int(q().options.size()) - 1; option >= 0; --option) {
        choose(option);
        EXPECT_EQ(folder.read(answerFile(3)), record(q().code(3, option)));
    }
    // After the loop the top option is the marked one.
    expectAt(3, 0);
    EXPECT_FALSE(finishClickable());
    // Next arrives at a question with nothing chosen and stores the new number.
    next();
    expectAt(4);
    choose(0);
    EXPECT_EQ(folder.read(answerFile(4)), record(q().code(4, 0)));
}

TEST_P(Questionnaires, NextWithoutAnAnswerIsRefusedAndLeavesTheCounterQuoted)
{
    goTo(3);
    // Question 3 has no answer yet, so Next has to refuse.
    const Seen seen = expectModal([this] { next(); });
    EXPECT_EQ(seen.window, QStringLiteral("msg"));
    EXPECT_EQ(seen.text, QStringLiteral("请做出选择！"));
    EXPECT_EQ(seen.left, 600);
    EXPECT_EQ(seen.top, 480);
    EXPECT_EQ(number()->Caption(), QStringLiteral("3"));
    EXPECT_EQ(text()->Caption(), q().question(3));
    // A refused Next writes the counter with the number in quotes; the window still reads it as
    // question 3.
    EXPECT_EQ(counter(), QByteArray("\"3\"\r\n"));

    // The quoted counter names the same question.
    choose(0);
    EXPECT_EQ(folder.read(answerFile(3)), record(q().code(3, 0)));
    // No answer file is named after the quoted form.
    EXPECT_FALSE(folder.exists("/temp/\"3\".tem"));
    next();
    expectAt(4);
}

TEST_P(Questionnaires, PreviousAtTheFirstQuestionIsRefused)
{
    w();
    choose(0);
    const Seen seen = expectModal([this] { previous(); });
    EXPECT_EQ(seen.text, QStringLiteral("这是第一个题目，再往前没有啦^o^"));
    EXPECT_EQ(seen.left, 300);
    EXPECT_EQ(seen.top, 480);
    EXPECT_EQ(seen.questionBehind, QStringLiteral("1"));
    expectAt(1);
    // The answer chosen before the refusal is still stored.
    EXPECT_EQ(folder.read(answerFile(1)), record(q().code(1, 0)));
}

TEST_P(Questionnaires, PreviousShowsTheStoredAnswerAndNextGoesOnAtOnce)
{
    goTo(3);
    choose(0);
    next();
    choose(1);
    // The stored answer to question 3 is kept to show that going back does not rewrite it.
    const QByteArray stored = folder.read(answerFile(3));
    previous();
    expectAt(3, 0);
    EXPECT_EQ(folder.read(answerFile(3)), stored);
    next();
    // Question 3 already has an answer, so Next moves on with no message, which the zero message
    // windows below confirm.
    expectAt(4);
    EXPECT_EQ(windows().creations("msg"), 0);
}

TEST_P(Questionnaires, PreviousWithoutAValidStoredAnswerShowsNoneChosen)
{
    // Three kinds of damage to question 2's answer: the file removed, text that is not a number,
    // and a code outside the options.
    for (const QByteArray& damage : {QByteArray(), QByteArray("x\r\n"), QByteArray("9\r\n")}) {
        SCOPED_TRACE(damage.toStdString());
        goTo(3);
        choose(0);
        if (damage.isEmpty())
            QFile::remove(folder.path(answerFile(2)));
        else
            folder.write(answerFile(2), damage);
        // Going back reads question 2's file, which no longer holds a valid code.
        previous();
        // The option of question 3 must not pass for an answer to question 2.
        expectAt(2);
        const Seen seen = expectModal([this] { next(); });
        EXPECT_EQ(seen.text, QStringLiteral("请做出选择！"));
        // Leaving through the Flash player menu entry keeps the window shown and starts it over,
        // ready for the next kind of damage.
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    }
}

TEST_P(Questionnaires, FinishComesWithAnAnswerToTheLastQuestionOnly)
{
    const int last = q().count;
    goTo(last);
    // Reaching the last question is not enough; it must also be answered.
    EXPECT_FALSE(finishClickable());
    choose(0);
    EXPECT_TRUE(finishClickable());
    choose(1);
    EXPECT_TRUE(finishClickable());
    previous();
    // Going back hides Finish even though the last question stays answered.
    EXPECT_FALSE(finishClickable());
    expectAt(last - 1, 0);
    next();
    // Coming forward again does not bring Finish back until an option is chosen once more.
    EXPECT_FALSE(finishClickable());
    choose(2);
    EXPECT_TRUE(finishClickable());

    // Next at the last question stays there and takes Finish away, keeping the answer.
    const QByteArray stored = folder.read(answerFile(last));
    const Seen seen = expectModal([this] { next(); });
    EXPECT_EQ(seen.text, QStringLiteral("这是最后一个题目，再往后没有啦^o^"));
    EXPECT_EQ(seen.left, 300);
    EXPECT_EQ(seen.top, 480);
    EXPECT_FALSE(finishClickable());
    expectAt(last);
    EXPECT_EQ(folder.read(answerFile(last)), stored);
    previous();
    expectAt(last - 1, 0);
}

TEST_P(Questionnaires, PressLooksOfPreviousAndNext)
{
    QuestionnaireWindow* window = w();
    // Imnum1 and Imnumdown hold the normal and pressed faces that the button images are compared
    // against.
    const QImage normal = window->Imnum1->Picture().toImage();
    const QImage pressed = window->Imnumdown->Picture().toImage();
    // Llast starts out black; after a press and release it ends at the same grey as Lnext.
    EXPECT_EQ(window->Llast->ForeColor(), 0x000000u);
    EXPECT_EQ(window->Lnext->ForeColor(), 0x404040u);
    const struct {
        Control* pressedOn;
        Image* face;
        Label* caption;
        Qt::MouseButton button;
    } cases[] = {
        {window->Imlast, window->Imlast, window->Llast, Qt::RightButton},
        {window->Llast, window->Imlast, window->Llast, Qt::MiddleButton},
        {window->Imnext, window->Imnext, window->Lnext, Qt::RightButton},
        {window->Lnext, window->Imnext, window->Lnext, Qt::MiddleButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressedOn->objectName().toStdString());
        // Right and middle buttons are used, and pressing the caption label changes the face image
        // as pressing the image does.
        QTest::mousePress(c.pressedOn, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(c.face->Picture().toImage(), pressed);
        EXPECT_EQ(c.caption->ForeColor(), 0xFFC0C0u);
        QTest::mouseRelease(c.pressedOn, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(c.face->Picture().toImage(), normal);
        EXPECT_EQ(c.caption->ForeColor(), 0x404040u);
    }
    // Pressing and releasing only changes how the buttons look; it never moves between questions
    // or opens a message.
    EXPECT_EQ(windows().creations("msg"), 0);
}

TEST_P(Questionnaires, ButtonFacesAndSidePicture)
{
    QuestionnaireWindow* window = w();
    const QImage normal = window->Imnum1->Picture().toImage();
    const QImage pressed = window->Imnumdown->Picture().toImage();
    for (const QImage& face : {normal, pressed}) {
        // Both faces are 49 by 19 pixels; the corners are transparent and the top middle pixel is
        // a fixed grey.
        ASSERT_EQ(face.size(), QSize(49, 19));
        EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << "bent corners";
        EXPECT_EQ(qAlpha(face.pixel(48, 18)), 0);
        EXPECT_EQ(face.pixel(24, 0), qRgb(0xBC, 0xBC, 0xBC));
    }
    // The faces differ at the centre pixel: pure white when pressed, a near-white grey otherwise.
    EXPECT_EQ(pressed.pixel(24, 9), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_NE(normal.pixel(24, 9), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_GE(qGray(normal.pixel(24, 9)), 0xF0);
    for (Image* face : {window->Imlast, window->Imnext, window->Image2})
        EXPECT_EQ(face->Picture().toImage(), normal);
    EXPECT_EQ(window->ifl->Picture().size(), QSize(88, 263));
}

// Every way out of the window starts the questionnaire again.
TEST_P(Questionnaires, EveryWayOutStartsAgain)
{
    const struct {
        const char* way;
        std::function<void(QuestionnaireWindow*)> leave;
        bool staysShown;
    } ways[] = {
        {"back", [](QuestionnaireWindow* w) { click(w->xpcmdbutton1); }, false},
        {"another topic",
         [](QuestionnaireWindow* w) { w->SmartNetXpButton1_ItemClick(menuEntry("性格气质概述")); },
         false},
        {"the other questionnaire",
         [this](QuestionnaireWindow* w) {
             // Picks the menu entry of the questionnaire not under test, so the window always
             // switches away from itself.
             w->SmartNetXpButton1_ItemClick(menuEntry(
                 q().name == Introversion.name ? "形象定位（测试）" : "性格向性（测试）"));
         },
         false},
        {"the Flash player",
         [](QuestionnaireWindow* w) { w->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器")); },
         true},
        {"the music player",
         [](QuestionnaireWindow* w) {
             w->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
         },
         true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way is tried with Finish available, the furthest state a questionnaire can reach.
        goTo(q().count);
        choose(0);
        ASSERT_TRUE(finishClickable());
        QuestionnaireWindow* window = w();
        way.leave(window);
        // Only the two player entries keep the window shown; every way still resets it.
        EXPECT_EQ(window->isVisible(), way.staysShown);
        expectStartedAgain();
    }
}

TEST_P(Questionnaires, DamagedAnswersGiveANoticeAndNoResult)
{
    const struct {
        const char* damage;
        std::function<void(const TestProgramFolder&)> harm;
    } cases[] = {
        {"an answer deleted",
         [](const TestProgramFolder& f) { QFile::remove(f.path("/temp/2.tem")); }},
        {"an answer garbled",
         [](const TestProgramFolder& f) { f.write("/temp/2.tem", "abc\r\n"); }},
        {"an answer emptied", [](const TestProgramFolder& f) { f.write("/temp/2.tem", ""); }},
        {"the temp folder removed",
         [](const TestProgramFolder& f) { QDir(f.path("/temp")).removeRecursively(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Starts each case afresh, and the temp folder is made again because the last case removes
        // it.
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        folder.makeFolder("/temp");
        goTo(q().count);
        // The damage happens before the last answer, so only the final check at Finish can find
        // it.
        c.harm(folder);
        choose(0);
        ASSERT_TRUE(finishClickable());
        const Seen seen = expectModal([this] { finish(); });
        EXPECT_EQ(seen.window, QStringLiteral("msg"));
        EXPECT_EQ(seen.text, QStringLiteral("部分数据丢失，未载入完整。"));
        // A damaged pass opens the plain message window and never the result window.
        EXPECT_EQ(windows().creations("msgmid"), 0);
        EXPECT_EQ(number()->Caption(), QStringLiteral("1"));
        EXPECT_FALSE(finishClickable());
        // The window starts over and removes the answer files even though no result showed.
        EXPECT_EQ(answerFiles(), 0);
    }
}

TEST_P(Questionnaires, LosingTheCounterMidWayGoesOnFromTheShownQuestion)
{
    goTo(5);
    // The counter file is removed while question 5 is shown.
    QFile::remove(folder.path(q().counter));
    choose(0);
    // Choosing an answer still works without the counter file.
    EXPECT_EQ(folder.read(answerFile(5)), record(q().code(5, 0)));
    next();
    expectAt(6);
    folder.write(q().counter, "99\r\n");
    previous();
    // A counter of 99 is ignored on Previous, which goes from the shown question 6 to 5.
    expectAt(5, 0);
}

// Every way a write fails, on an answer and on the counter: told at once, and
// the window stays at the question; nothing looks stored that was not.
TEST_P(Questionnaires, AWriteThatFailsIsToldAndTheQuestionStays)
{
    // Each failure is tried first on an answer file and then on the counter file.
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        goTo(4);
        // A FIFO standing in an answer file's place is not tried.
        if (failure.kind != WriteFailure::FifoInPlace) {
            const BlockedWrite blocked(failure.kind, folder.path(answerFile(4)), std::nullopt);
            // Some kinds of blocking cannot be set up in every environment; holds() reports this
            // and the case is skipped.
            if (!blocked.holds())
                continue;
            // The option marks itself after its click; the notice takes it back.
            const Seen seen = expectModal([this] {
                choose(1);
                // Handles the posted events, so the notice that follows the click shows inside
                // this step.
                QCoreApplication::processEvents();
            });
            EXPECT_EQ(seen.text, QStringLiteral("答案未能保存！"));
            EXPECT_FLOAT_EQ(seen.left, 1360);
            EXPECT_FLOAT_EQ(seen.top, 480);
            // No option stays marked, since the answer was not stored.
            EXPECT_EQ(chosen(), std::nullopt);
            EXPECT_EQ(number()->Caption(), QStringLiteral("4"));
        }
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        goTo(3);
        choose(1);
        // The counter is blocked while it holds 3, the question shown.
        const BlockedWrite blocked(failure.kind, folder.path(q().counter), record(3));
        if (!blocked.holds())
            continue;
        if (failure.kind == WriteFailure::FifoInPlace) {
            // Writing the counter replaces a FIFO in place, so this case goes on without a notice.
            next(); // the counter replaces the FIFO
            EXPECT_EQ(number()->Caption(), QStringLiteral("4"));
            continue;
        }
        const Seen seen = expectModal([this] { next(); });
        EXPECT_EQ(seen.text, QStringLiteral("进度未能保存！"));
        // The window stays on question 3 when its counter cannot be saved.
        EXPECT_EQ(number()->Caption(), QStringLiteral("3"));
        EXPECT_EQ(text()->Caption(), q().question(3));
        // The stored answer shows; the full disk's new file system hides the
        // one written before it.
        EXPECT_EQ(chosen(),
                  failure.kind == WriteFailure::FullDisk ? std::nullopt : std::optional<int>(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Personality, Questionnaires, ::testing::Values(Introversion, SelfImage),
                         [](const auto& window) { return std::string(window.param.name); });

// ---- Whole passes, file by file, to the result

class WholePass : public ProgramWindowsTest {
protected:
    // The window's modal result, and the state behind it when it showed.
    Seen finishWith(QuestionnaireWindow* w)
    {
        QString behind;
        const MessageSeen seen = expectModal(
            [w] { click(w->label2); },
            [w, &behind](QWidget*) {
                // Reads lnum or lnumn, depending on the window, while the result is up.
                behind =
                    w->findChild<Label*>(w->objectName() == "ftest" ? "lnum" : "lnumn")->Caption();
            });
        return {seen, behind};
    }
};

TEST_F(WholePass, IntroversionQuestionnaire)
{
    auto* w = window<Ftest>("ftest");
    w->Show();
    xpradiobutton* options[] = {w->xpradiobutton1, w->xpradiobutton2, w->xpradiobutton3};
    std::vector<int> answers;
    EXPECT_EQ(folder.read("/temp/out.tem"), QByteArray("1\r\n"));
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(w->lnum->Caption(), QString::number(n));
        EXPECT_EQ(w->lcont->Caption(), ftest_texts::question(n));
        // Question n gets code 3 when n is a multiple of 7, otherwise 2 when n is a multiple of 3,
        // otherwise 1. For example, 21 gives 3, 6 gives 2 and 1 gives 1.
        const int code = n % 7 == 0 ? 3 : (n % 3 == 0 ? 2 : 1);
        click(options[code - 1]);
        EXPECT_EQ(folder.read(answerFile(n)), record(code));
        answers.push_back(code);
        if (n < 50) {
            click(w->Lnext);
            // Each Next stores the new question's number in the counter file.
            EXPECT_EQ(folder.read("/temp/out.tem"), record(n + 1));
        }
    }
    ASSERT_TRUE(w->label2->Visible());
    const Seen seen = finishWith(w);
    EXPECT_EQ(seen.window, QStringLiteral("msgmid"));
    // The shown result must equal what the scoring function gives for the same answers.
    EXPECT_EQ(seen.text, personality::orientationResult(answers));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("    您的性格向性指数Q=")));
    // Reset before the result showed.
    EXPECT_EQ(seen.questionBehind, QStringLiteral("1"));
    EXPECT_EQ(folder.read("/temp/out.tem"), QByteArray("1\r\n"));
    EXPECT_FALSE(folder.exists("/temp/1.tem"));
    EXPECT_FALSE(folder.exists("/temp/50.tem"));
    EXPECT_FALSE(w->label2->Visible());
    EXPECT_TRUE(w->Label1->Visible());
}

TEST_F(WholePass, SelfImageQuestionnaire)
{
    Fout* w = window<Fout>("fout");
    w->Show();
    xpradiobutton* options[] = {w->x1, w->x2, w->x3, w->x4, w->x5};
    EXPECT_EQ(folder.read("/temp/selcha.tem"), QByteArray("1\r\n"));
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const fout_texts::Question& texts = fout_texts::question(n);
        EXPECT_EQ(w->lnumn->Caption(), QString::number(n));
        EXPECT_EQ(w->lcontn->Caption(), texts.text);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(options[i]->Caption(), texts.options[std::size_t(i)]);
        // The top option all through: 戏剧型 on odd questions, 自然型 on even ones.
        click(options[0]);
        // The top option stores 5 on odd questions and 1 on even ones, matching SelfImage's code.
        EXPECT_EQ(folder.read(answerFile(n)), record(n % 2 ? 5 : 1));
        if (n < 16) {
            click(w->Lnext);
            EXPECT_EQ(folder.read("/temp/selcha.tem"), record(n + 1));
        }
    }
    const Seen seen = finishWith(w);
    EXPECT_EQ(seen.window, QStringLiteral("msgmid"));
    // Eight each for 自然型 and 戏剧型: a shared top, so no type.
    EXPECT_EQ(
        seen.text,
        QStringLiteral("    每选择一个得1分，每种类型满分16分。你的得分情况为：自然型8分 优雅型0分 "
                       "高尚型0分 浪漫型0分 戏剧型8分。\r\n") +
            fout_texts::undecided());
    EXPECT_EQ(seen.questionBehind, QStringLiteral("1"));
    // After the reset question 1's texts and options are shown again.
    EXPECT_EQ(w->lcontn->Caption(), fout_texts::question(1).text);
    EXPECT_EQ(w->x1->Caption(), fout_texts::question(1).options[0]);
    EXPECT_EQ(folder.read("/temp/selcha.tem"), QByteArray("1\r\n"));
    EXPECT_FALSE(folder.exists("/temp/1.tem"));
    EXPECT_FALSE(folder.exists("/temp/16.tem"));
}

// Every result fits the result window's text box.
TEST_F(WholePass, EveryResultFitsTheResultWindow)
{
    // The image result for all-zero answers has zero counts for every type, a five-way tie and so
    // no type, which covers the undecided paragraph.
    std::vector<QString> results = {personality::orientationResult(std::vector<int>(50, 1)),
                                    personality::imageResult(std::vector<int>(16, 0))};
    // One result for each type, each with that type's full description, the longest texts the
    // window must hold.
    for (int type = 1; type <= 5; ++type)
        results.push_back(personality::imageResult(std::vector<int>(16, type)));
    for (const QString& result : results) {
        SCOPED_TRACE(result.left(30).toStdString());
        auto* msgmid = window<Msgmid>("msgmid");
        // The result is set directly on the text box, so no questionnaire pass is needed.
        msgmid->msga->setCaption(result);
        msgmid->Show();
        const MessageSeen seen = readMessage(msgmid);
        EXPECT_EQ(seen.linesCut, QStringList());
        EXPECT_EQ(seen.forbiddenBreaks, QStringList());
        // Presses the window's OK button before the next result is shown.
        emit msgmid->ROButton1->Click();
    }
}

} // namespace
