/*
 * Drives the chtest questionnaire window through its controls and checks what it stores under
 * temp: one file per rated statement, and num.tem for the current statement, each a decimal number
 * and CRLF. The fixture wraps clicks on marks, captions and the two arrows. It finds the marked
 * row by comparing picture cache keys, and expectAt checks the statement number, counter and mark
 * together. Failing writes are built with BlockedWrite over every WriteFailure.
 */
#include "temperament/chtest.h"

#include <functional>

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "temperament/chtest_texts.h"
#include "temperament/questionnairesetup.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/textfit.h"
#include "tests/support/writefailures.h"

namespace {

// Counter and answer files hold one decimal number and CRLF; record(3) gives "3\r\n".
QByteArray record(int value)
{
    return QByteArray::number(value) + "\r\n";
}

class ChtestWindow : public ProgramWindowsTest {
protected:
    // Every helper goes through w(), so the first use shows and loads the window; tests that set
    // up files do so before that.
    Chtest* w() { return shownWindow<Chtest>(QStringLiteral("chtest")); }
    QByteArray counter() const { return folder.read("/temp/num.tem"); }
    QByteArray answer(int n) const { return folder.read(QStringLiteral("/temp/%1.tem").arg(n)); }
    int answerFiles() const
    {
        // Only names of one or two characters before .tem match, which takes in the answer files
        // and leaves num.tem and out.tem out.
        return int(QDir(folder.path("/temp")).entryList({"?.tem", "??.tem"}, QDir::Files).size());
    }
    std::optional<int> marked()
    {
        std::optional<int> found;
        // A row is marked when its picture is the checked image itself, compared by cacheKey; two
        // marked rows fail the test, and the last one found is returned.
        for (int row = 0; row < 5; ++row) {
            if (w()->marks[std::size_t(row)]->Picture().cacheKey() ==
                w()->Imchecked->Picture().cacheKey()) {
                EXPECT_FALSE(found) << "two rows marked";
                found = row;
            }
        }
        return found;
    }

    // A click on a row's mark (or on its caption).
    void rate(int row, bool onCaption = false)
    {
        // Captions and marks both rate; the cast gives them a common Control type for click.
        Control* target = onCaption ? static_cast<Control*>(w()->captions[std::size_t(row)])
                                    : static_cast<Control*>(w()->marks[std::size_t(row)]);
        click(target);
    }
    void next() { click(w()->Lnext); }
    void previous() { click(w()->Llast); }
    // Rates every statement before n with 很符合 and moves on to n.
    void goTo(int n)
    {
        // Row 0 stores 2, so each step writes k.tem as "2\r\n" and moves num.tem on to k + 1.
        for (int k = 1; k < n; ++k) {
            rate(0);
            next();
        }
    }

    void expectAt(int n, std::optional<int> row = std::nullopt)
    {
        // The caption, the counter file and the mark must agree on where the window stands.
        EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第%1题").arg(n));
        EXPECT_EQ(counter(), record(n));
        EXPECT_EQ(marked(), row);
    }
    // Finished means both cong and resta show; while answering, neither does and all four arrows
    // do.
    bool finished() { return w()->cong->isVisibleTo(w()) && w()->resta->isVisibleTo(w()); }
    void expectAnswering()
    {
        EXPECT_FALSE(w()->cong->isVisibleTo(w()));
        EXPECT_FALSE(w()->resta->isVisibleTo(w()));
        for (Control* c : {static_cast<Control*>(w()->Imlast), static_cast<Control*>(w()->Llast),
                           static_cast<Control*>(w()->Imnext), static_cast<Control*>(w()->Lnext)})
            EXPECT_TRUE(c->isVisibleTo(w())) << c->objectName().toStdString();
    }
};

} // namespace

TEST_F(ChtestWindow, LoadStartsAtStatementOneWithTheListAtItsTop)
{
    // Answer files left from before are cleared on load, whatever their statement number.
    folder.makeFolder("/temp");
    folder.write("/temp/3.tem", "2\r\n");
    folder.write("/temp/42.tem", "2\r\n");
    folder.write("/temp/out.tem", "9\r\n");
    expectAt(1);
    EXPECT_EQ(answerFiles(), 0);
    EXPECT_TRUE(folder.exists("/temp/out.tem")); // another questionnaire's counter stays
    // A fresh load puts the list at its top, unlike a reset, which leaves it at -178.8.
    EXPECT_FLOAT_EQ(w()->La->Top(), 0);
    EXPECT_EQ(w()->La->Caption(), chtest_texts::statementList());
    expectAnswering();
}

// The list moves 360 twips a statement, two of its 180-twip lines: statement
// k must stand alone on line 2k of the label, and the last at its foot. The
// blanks after that last statement may run onto a line below; blanks lose
// nothing.
TEST_F(ChtestWindow, EachStatementStandsWholeOnItsOwnLineOfTheList)
{
    const Label* list = w()->La;
    const QStringList lines = list->layout().lines();
    // Index 2k holds statement k, so more than 2 × StatementCount lines are needed to reach the
    // last one.
    ASSERT_GT(lines.size(), 2 * chtest_texts::StatementCount);
    for (int k = 1; k <= chtest_texts::StatementCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(lines[2 * k].startsWith(QStringLiteral("  %1.").arg(k)));
        EXPECT_TRUE(lines[2 * k].contains(chtest_texts::statement(k)));
    }
    // No cover is passed, so the list is judged against its own text area only.
    EXPECT_EQ(linesCut(*list), QStringList());
}

TEST_F(ChtestWindow, ARatingIsStoredAtOnceAndReplacedByTheNext)
{
    goTo(5);
    // The rating is written to 5.tem at once, before any move; row 3 stores -1.
    rate(3);
    EXPECT_EQ(answer(5), "-1\r\n");
    expectAt(5, 3);
    rate(0, true);
    EXPECT_EQ(answer(5), "2\r\n");
    expectAt(5, 0);
    // Rows store 2, 1, 0, -1 and -2 from top to bottom, each click overwriting the same file.
    const struct {
        int row;
        QByteArray stored;
    } scale[] = {{0, "2\r\n"}, {1, "1\r\n"}, {2, "0\r\n"}, {3, "-1\r\n"}, {4, "-2\r\n"}};
    for (const auto& s : scale) {
        rate(s.row);
        EXPECT_EQ(answer(5), s.stored);
    }
}

TEST_F(ChtestWindow, APressReleasedElsewhereLeavesTheRowUnmarkedAndWritesNothing)
{
    Image* mark = w()->marks[1];
    // The press marks the row already; releasing outside the mark takes the mark back without
    // writing.
    QTest::mousePress(mark, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(marked(), 1);
    QTest::mouseRelease(mark, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(marked(), std::nullopt);
    EXPECT_FALSE(folder.exists("/temp/1.tem"));

    // Next with no rating refuses with a message instead of moving on.
    const MessageSeen seen = expectModal([this] { next(); });
    EXPECT_EQ(seen.text, QStringLiteral("请确定您已经做出选择！"));
    EXPECT_FLOAT_EQ(seen.left, 900);
    EXPECT_FLOAT_EQ(seen.top, 480);
    expectAt(1);
    EXPECT_FLOAT_EQ(w()->La->Top(), 0);
}

TEST_F(ChtestWindow, PreviousOnTheFirstStatementGoesNowhere)
{
    rate(2);
    // The refusal keeps statement 1's rating, so exactly one answer file remains.
    const MessageSeen seen = expectModal([this] { previous(); });
    EXPECT_EQ(seen.text, QStringLiteral("这是第一个题目，再往前没有啦^o^"));
    EXPECT_FLOAT_EQ(seen.left, 300);
    EXPECT_FLOAT_EQ(seen.top, 480);
    expectAt(1, 2);
    EXPECT_EQ(answerFiles(), 1);
}

TEST_F(ChtestWindow, PreviousShowsTheStoredRatingAndNextGoesOnWithoutANewClick)
{
    goTo(5);
    rate(4);
    next();
    // Going back leaves the list where statement 6 put it; only forward moves scroll it.
    const float listTop = w()->La->Top();
    previous();
    expectAt(5, 4);
    EXPECT_FLOAT_EQ(w()->La->Top(), listTop);
    // Next from a stored rating moves on without a fresh click, and 5.tem keeps -2.
    next();
    expectAt(6);
    EXPECT_EQ(answer(5), "-2\r\n");
}

TEST_F(ChtestWindow, NextMovesTheListByItsTable)
{
    const struct {
        int statement;
        int value;
    } cases[] = {{2, 4},   {18, 20}, {19, 35}, {20, 40}, {36, 56},
                 {37, 74}, {54, 91}, {55, 95}, {60, 100}};
    // The cases include neighbouring statements 18/19, 36/37 and 54/55, and both ends, 2 and 60.
    for (const auto& c : cases)
        EXPECT_EQ(temperament::scrollValueFor(c.statement), c.value) << c.statement;

    goTo(19);
    // (3900 - 21780) is -17880, and 35/100 of that is -6258.
    EXPECT_EQ(w()->VScroll1->ScrollValue(), 35);
    // (3900 - 21780) x 35 / 100
    EXPECT_FLOAT_EQ(w()->La->Top(), -6258);
}

TEST_F(ChtestWindow, TheLastRatingFinishesAndResultShowsTheScore)
{
    goTo(60);
    // Rating statement 60 finishes without a Next: the window goes back to statement 1, hides
    // Lnext and scrolls to 100.
    rate(4);
    EXPECT_EQ(answer(60), "-2\r\n");
    EXPECT_TRUE(finished());
    expectAt(1);
    EXPECT_FALSE(w()->Lnext->isVisibleTo(w()));
    EXPECT_EQ(w()->VScroll1->ScrollValue(), 100);

    // Finished, the rows still rate statement 1.
    rate(4);
    // Rows still write 1.tem after finishing; the rate(0) that follows stores 2 again, so the
    // score counts statement 1 as 很符合.
    EXPECT_EQ(answer(1), "-2\r\n");
    EXPECT_TRUE(finished());
    rate(0);

    // Clicking cong changes its caption instead of opening anything.
    click(w()->cong);
    EXPECT_EQ(w()->cong->Caption(), QStringLiteral("你要做什么^o^"));

    bool answeringBehind = false;
    // Runs while the result message is up, so it sees whether the window is already back to
    // answering behind the message.
    const auto readBehind = [&](QWidget*) {
        answeringBehind = w()->Lnext->isVisibleTo(w()) && !w()->resta->isVisibleTo(w());
    };
    const MessageSeen seen = expectModal([this] { click(w()->resta); }, readBehind);
    EXPECT_EQ(seen.window, "msgmid");
    EXPECT_TRUE(answeringBehind);
    // 很符合 on 1 to 59, 完全不符合 on 60 (多血质): 30, 30 - 4, 30, 30.
    EXPECT_TRUE(seen.text.startsWith(
        QStringLiteral("您的胆汁质得分为30；您的多血质得分为26；您的粘液质得分为30；")));
    // Showing the result deletes every answer file and sets the counter back to 1.
    EXPECT_EQ(answerFiles(), 0);
    EXPECT_EQ(counter(), record(1));
    expectAnswering();
}

TEST_F(ChtestWindow, AResetOfAFinishedRunStandsAtAFreshStart)
{
    // The reset deletes the answers, so the result of the run is gone and
    // must not be offered any more.
    const struct {
        const char* way;
        std::function<void()> reset;
    } ways[] = {
        {"a companion from the menu",
         [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器")); }},
        {"back, then the menu again",
         [this] {
             click(w()->xpcmdbutton1);
             // Leaves by the back button and reopens through main's menu, as a user would.
             windows().window<Main>("main")->SmartNetXpButton1_ItemClick(menuEntry("气质（测试）"));
         }},
    };
    // Both ways run in the same window, each after its own finished run.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        goTo(60);
        rate(0);
        ASSERT_TRUE(finished());
        // After a reset nothing of the finished state remains: the arrows show, the counter is 1
        // and no answers are left.
        way.reset();
        EXPECT_TRUE(w()->isVisible());
        expectAnswering();
        expectAt(1);
        EXPECT_EQ(answerFiles(), 0);
    }
}

TEST_F(ChtestWindow, DamagedRatingsBeforeTheResultGiveNoneAndTheTestGoesOn)
{
    // 3 and -3 lie just outside the stored range of -2 to 2; the others are a large number, raw
    // bytes and an empty file.
    for (const QByteArray& damage :
         {QByteArray("3\r\n"), QByteArray("-3\r\n"), QByteArray("32767\r\n"),
          QByteArray("\x93\x07\xff\x00zz", 6), QByteArray()}) {
        SCOPED_TRACE(damage.toHex().toStdString());
        goTo(60);
        rate(0);
        ASSERT_TRUE(finished());
        // Written after finishing and before the result, so only the reading done for the result
        // sees it.
        folder.write("/temp/17.tem", damage);
        const MessageSeen seen = expectModal([this] { click(w()->resta); });
        // Any damaged file gives the one loss message instead of a score, and the run is still
        // cleared.
        EXPECT_EQ(seen.text, QStringLiteral("部分数据丢失，未载入完整。"));
        expectAt(1);
        expectAnswering();
        EXPECT_EQ(answerFiles(), 0);
    }
}

TEST_F(ChtestWindow, ALostOrBlockedTempFolderNeverStopsTheWindow)
{
    // Shows the window first, so the load has happened before temp goes away.
    w();
    // Gone after the load: the rating brings it back.
    ASSERT_TRUE(QDir(folder.path("/temp")).removeRecursively());
    // The rating makes temp again and stores 1 for row 1.
    rate(1);
    EXPECT_EQ(answer(1), "1\r\n");

    // A file where the folder should be: nothing can be stored, and the user
    // is told so at the statement whose rating was lost.
    ASSERT_TRUE(QDir(folder.path("/temp")).removeRecursively());
    // A plain file named temp makes every write under it fail.
    folder.write("/temp", "x");
    const MessageSeen seen = expectModal([this] { rate(2); });
    EXPECT_EQ(seen.text, QStringLiteral("答案未能保存！"));
    // A rating that could not be stored leaves no mark, so Next refuses just as with no rating.
    EXPECT_EQ(marked(), std::nullopt);
    EXPECT_EQ(expectModal([this] { next(); }).text, QStringLiteral("请确定您已经做出选择！"));
    EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第1题"));
    // A reset from the menu with temp blocked still shows statement 1.
    w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第1题"));
}

// Every way a write fails, on a rating and on the counter: told at once, and
// the window stays at the statement; no rating lands in another's file.
TEST_F(ChtestWindow, AWriteThatFailsIsToldAndTheStatementStays)
{
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        // Each case starts from a reset, so it inherits neither the statement nor the files of the
        // last case.
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        goTo(4);
        // The FIFO kind takes only the counter half below.
        if (failure.kind != WriteFailure::FifoInPlace) {
            // The rating of statement 4 cannot be stored.
            const BlockedWrite blocked(failure.kind, folder.path("/temp/4.tem"), std::nullopt);
            if (!blocked.holds())
                continue;
            const MessageSeen seen = expectModal([this] { rate(0); });
            EXPECT_EQ(seen.text, QStringLiteral("答案未能保存！"));
            // This warning stands at left 1360, unlike the 900 and 300 of the two refusals.
            EXPECT_FLOAT_EQ(seen.left, 1360);
            EXPECT_FLOAT_EQ(seen.top, 480);
            EXPECT_EQ(marked(), std::nullopt);
            EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第4题"));
        }
        w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        goTo(3);
        rate(1);
        // Statement 3 is rated; the step to 4 cannot be stored.
        const BlockedWrite blocked(failure.kind, folder.path("/temp/num.tem"), record(3));
        // old is record(3), what num.tem holds at statement 3, for the kinds that leave a file in
        // place.
        if (!blocked.holds())
            continue;
        if (failure.kind == WriteFailure::FifoInPlace) {
            next(); // the counter replaces the FIFO
            EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第4题"));
            continue;
        }
        const MessageSeen seen = expectModal([this] { next(); });
        EXPECT_EQ(seen.text, QStringLiteral("进度未能保存！"));
        // The window stays at 3 with row 1 still marked, so Next can be tried again.
        EXPECT_EQ(w()->lnum->Caption(), QStringLiteral("第3题"));
        EXPECT_EQ(marked(), 1);
    }
}

TEST_F(ChtestWindow, EveryWayOutStartsAgain)
{
    goTo(4);
    rate(1);
    // Another menu entry starts the window over and keeps it shown.
    w()->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
    EXPECT_TRUE(w()->isVisible());
    expectAt(1);
    EXPECT_EQ(answerFiles(), 0);
    EXPECT_EQ(w()->VScroll1->ScrollValue(), 1);
    // (3900 - 21780) × 1 / 100 is -178.8, the list's place at scroll value 1.
    EXPECT_FLOAT_EQ(w()->La->Top(), -178.8f);

    goTo(3);
    rate(1);
    // The back button hides chtest and shows main, clearing the answers as well.
    click(w()->xpcmdbutton1);
    EXPECT_FALSE(w()->isVisible());
    EXPECT_TRUE(windows().window<Main>("main")->isVisible());
    expectAt(1);
    EXPECT_EQ(answerFiles(), 0);

    goTo(3);
    rate(1);
    // RequestExit clears like the other ways out and leaves the counter at 1; main's Timer1 is
    // then expected at an interval of 300.
    w()->RequestExit();
    EXPECT_FALSE(w()->isVisible());
    EXPECT_EQ(answerFiles(), 0);
    EXPECT_EQ(counter(), record(1));
    EXPECT_EQ(windows().window<Main>("main")->Timer1->Interval(), 300);
}

TEST_F(ChtestWindow, OnlyItsOwnControlsCloseThePanels)
{
    const struct {
        Control* control;
        bool closes;
    } cases[] = {{w()->La, true},          {w()->lnum, true},
                 {w()->captions[0], true}, {w()->captions[1], true},
                 {w()->imfl, true},        {w()->captions[2], false},
                 {w()->marks[0], false},   {static_cast<Control*>(w()->groupBox), false},
                 {w()->pi, false}};
    for (const auto& c : cases) {
        // ShowDropPanel(4) shows panels[3], so the index runs one below the panel number; each
        // case opens it afresh.
        w()->ShowDropPanel(4);
        // Emitting MouseMove reaches the window's handler directly, with no real pointer position
        // needed.
        emit c.control->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(w()->panels[3]->Visible(), !c.closes) << c.control->objectName().toStdString();
    }
}
