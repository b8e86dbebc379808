/*
 * Drives the blood-type window through the program's windows as a user would: opening it from the
 * main menu and clicking type buttons, tabs and options. The tests then check captions, texts,
 * scroll bars, which content frame is shown, which message window appears and where, and what is
 * written to config/blopt.dat. The stored type is a text record such as " 2 \r\n", and
 * typeButtons[i] stores i + 1. Many tests rewrite the record directly and call bloodoption, or
 * raise a mouse move on Frame8, to see how the window reads valid, damaged or unknown values.
 * Unknown ones hide the window, and lost ones are rewritten as type 1.
 */
#include "bloodtype/bla.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "bloodtype/bla_texts.h"
#include "bloodtype/bloodanswers_texts.h"
#include "bloodtype/bloodprofiles_texts.h"
#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "platform/smartnetxpbutton.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "shell/msgmid2.h"
#include "tests/support/clicks.h"
#include "tests/support/linebreaks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/modalwindows.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/textfit.h"
#include "tests/support/writefailures.h"

namespace {

// Windows are looked up by name on every call rather than kept, so a window that was deleted and
// built again is reached too.
class BlaWindow : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
    Bla* bla() { return window<Bla>("bla"); }
    // As the menu opens it: pictures, shown, type A stored.
    Bla* open()
    {
        main()->Show();
        // Opens the window through the menu entry's text, the same path a user's click takes.
        main()->SmartNetXpButton1_ItemClick(menuEntry("四种血型性格分析（含测试）"));
        return bla();
    }
    // Writes and reads the record in the fixture's folder, the file the window takes its type
    // from.
    void store(const QByteArray& bytes) { folder.write("/config/blopt.dat", bytes); }
    QByteArray stored() const { return folder.read("/config/blopt.dat"); }
    Frame* shownContent()
    {
        // At most one of the five content frames may be visible; two fail the test, and none gives
        // null.
        Frame* shown = nullptr;
        for (Frame* f : {bla()->frini, bla()->frcha, bla()->frlov, bla()->frliv, bla()->frtes}) {
            if (f->Visible()) {
                EXPECT_EQ(shown, nullptr) << "two content frames shown";
                shown = f;
            }
        }
        return shown;
    }
    // The chooser shows the type group box while the content group box is hidden.
    bool inChooser() { return bla()->groupBox->Visible() && !bla()->xpgroupbox1->Visible(); }
    void choose(const char* option) { click(bla()->option(QString::fromLatin1(option))); }
};

} // namespace

TEST_F(BlaWindow, TheMenuOpensTheChooserWithItsPicturesAndStoresTypeA)
{
    // The pictures are copied from the build so they load, and the record starts at 3 to show that
    // opening overwrites it with type A.
    folder.copyFromBuild("/images/heart.jpg");
    folder.copyFromBuild("/images/flower.jpg");
    store(" 3 \r\n");
    open();
    EXPECT_TRUE(bla()->isVisible());
    EXPECT_FALSE(main()->isVisible());
    EXPECT_TRUE(inChooser());
    EXPECT_FALSE(bla()->Image3->Picture().isNull());
    EXPECT_FALSE(bla()->im->Picture().isNull());
    EXPECT_EQ(stored(), " 1 \r\n");
    // The window's own menu entry is disabled while it is open.
    EXPECT_FALSE(menuItem(bla(), "四种血型性格分析（含测试）")->ItemEnabled());
}

TEST_F(BlaWindow, MissingPicturesAndAMissingConfigFolderStillOpenTheWindow)
{
    // Without config/, opening must not create it, and without copied pictures Image3 stays empty.
    ASSERT_TRUE(QDir(folder.path("/config")).removeRecursively());
    open();
    EXPECT_TRUE(bla()->isVisible());
    EXPECT_TRUE(bla()->Image3->Picture().isNull());
    EXPECT_FALSE(folder.exists("/config"));
}

TEST_F(BlaWindow, ATypeButtonShowsItsSummaryAndStoresItsCode)
{
    open();
    // Button index 1 stores code 2 and shows the B-type summary in both labels.
    click(bla()->typeButtons[1]);
    EXPECT_FALSE(inChooser());
    EXPECT_EQ(shownContent(), bla()->frini);
    EXPECT_EQ(bla()->xpgroupbox1->Caption(), "B型血");
    EXPECT_EQ(bla()->Label1->Caption(), bla_texts::summary(2));
    EXPECT_EQ(bla()->label2->Caption(), bla_texts::summary(2));
    EXPECT_EQ(stored(), " 2 \r\n");

    // Without config/ nothing is stored and nothing is said.
    ASSERT_TRUE(QDir(folder.path("/config")).removeRecursively());
    // The caption still follows the button even though nothing can be stored.
    click(bla()->typeButtons[3]);
    EXPECT_EQ(bla()->xpgroupbox1->Caption(), "O型血");
    EXPECT_FALSE(folder.exists("/config"));
    // A message window that was never built counts as not shown.
    const Form* msg = windows().existing("msg");
    EXPECT_TRUE(msg == nullptr || !msg->isVisible());
}

// Every way the write of the chosen type fails: the stored type and the tabs'
// texts stay as they were, so no tab shows one type's texts under another's.
TEST_F(BlaWindow, ATypeThatCannotBeStoredLeavesTheTabsAsTheyWere)
{
    open();
    // Each round starts from type A on the 性格 tab and returns to the chooser, then blocks the
    // record file, which still holds " 1 \r\n".
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        click(bla()->typeButtons[0]);
        emit bla()->xpradiobutton1->Click();
        ASSERT_EQ(bla()->Textab1->Text(), bloodprofiles_texts::characterText(1));
        bla()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
        const BlockedWrite blocked(failure.kind, folder.path("/config/blopt.dat"),
                                   QByteArray(" 1 \r\n"));
        // A failure that cannot be set up here is skipped.
        if (!blocked.holds())
            continue;
        click(bla()->typeButtons[1]);
        emit bla()->xpradiobutton1->Click();
        // A FIFO is replaced by the record like any old file.
        const bool stored = failure.kind == WriteFailure::FifoInPlace;
        // The tab's text follows the type only when the record was really written.
        EXPECT_EQ(bla()->Textab1->Text(), bloodprofiles_texts::characterText(stored ? 2 : 1));
        if (stored) {
            EXPECT_EQ(this->stored(), " 2 \r\n");
        } else if (failure.kind == WriteFailure::ReadOnlyFile ||
                   failure.kind == WriteFailure::FullDisk) {
            EXPECT_EQ(this->stored(), " 1 \r\n");
        }
        // Returns to the chooser so the next round starts from the same state.
        bla()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    }
}

TEST_F(BlaWindow, AChosenTypesTextsAreThereAtOnce)
{
    open();
    click(bla()->typeButtons[3]);
    emit bla()->xpradiobutton1->Click();
    // The texts are loaded on the type button itself, without a call to bloodoption.
    EXPECT_EQ(bla()->frcha->Caption(), bloodprofiles_texts::frames(4).character);
    EXPECT_EQ(bla()->Textab1->Text(), bloodprofiles_texts::characterText(4));
}

TEST_F(BlaWindow, TheBarsShareTheirTextsHeights)
{
    // 爱情: viewport 1980; 生活: viewport 3420.
    const struct {
        QByteArray stored;
        const char* love;
        bool loveBar;
        const char* life;
    } cases[] = {{" 1 \r\n", "99", true, "85.5"},
                 {" 2 \r\n", "116.4706", false, "62.18182"},
                 {" 3 \r\n", "100", false, "85.5"},
                 {" 4 \r\n", "100", false, "57"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        store(c.stored);
        // bloodoption reloads the texts from the rewritten record before the tab lays out its bar.
        bla()->bloodoption();
        emit bla()->xpradiobutton2->Click();
        // A love thumb of 99 is 1980 / 2000 × 100 for type A's text, and 116.4706 is 1980 / 1700 ×
        // 100 for type B's shorter one, whose bar is hidden.
        EXPECT_EQ(bla()->love.bar->ThumbPercent(), c.love);
        EXPECT_EQ(bla()->love.bar->Visible(), c.loveBar);
        emit bla()->xpradiobutton4->Click();
        EXPECT_EQ(bla()->life.bar->ThumbPercent(), c.life);
        EXPECT_TRUE(bla()->life.bar->Visible());
    }
}

TEST_F(BlaWindow, DamagedStoredTypesNeverStopTheWindow)
{
    open();
    const struct {
        QByteArray bytes;
        bool hides;
    } cases[] = {{"2.5\r\n", true},
                 {"-1\r\n", true},
                 {"7", true},
                 {QByteArray("\x01\xff\xfe garbage", 12), false},
                 {QByteArray(5 * 1024 * 1024, '9'), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(12).toHex().toStdString());
        bla()->Show();
        store(c.bytes);
        // A mouse move over Frame8 makes the window check the record again.
        emit bla()->Frame8->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(bla()->isVisible(), !c.hides);
    }
    // A folder where the file should be: read failures, and the rewrite
    // fails too; nothing loops and nothing is shown.
    QFile::remove(folder.path("/config/blopt.dat"));
    // A folder in the file's place makes both reading and rewriting fail.
    folder.makeFolder("/config/blopt.dat");
    bla()->Show();
    emit bla()->Frame8->MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(bla()->isVisible());
    const Form* msg = windows().existing("msg");
    EXPECT_TRUE(msg == nullptr || !msg->isVisible());
}

TEST_F(BlaWindow, BloodoptionLoadsTheStoredTypesTexts)
{
    const struct {
        QByteArray bytes;
        int type;
    } cases[] = {{" 3 \r\n", 3}, {"  2.0  \r\n", 2}, {"2", 2}, {"01\r\n", 1}, {" 4 \r\n", 4}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        store(c.bytes);
        bla()->bloodoption();
        const auto& frames = bloodprofiles_texts::frames(c.type);
        EXPECT_EQ(bla()->frcha->Caption(), frames.character);
        EXPECT_EQ(bla()->frliv->Caption(), frames.life);
        EXPECT_EQ(bla()->Textab1->Text(), bloodprofiles_texts::characterText(c.type));
        EXPECT_EQ(bla()->love.text->Text(), bloodprofiles_texts::loveText(c.type));
        EXPECT_EQ(bla()->Text1->Text(), bloodprofiles_texts::emotionText(c.type));
        EXPECT_EQ(bla()->life.text->Text(), bloodprofiles_texts::lifeText(c.type));
        // Each type's panel heights come from its frames' entry, so a long text gets a taller box.
        EXPECT_FLOAT_EQ(bla()->love.content->Height(), float(frames.loveHeight));
        EXPECT_FLOAT_EQ(bla()->life.text->Height(), float(frames.lifeHeight));
        EXPECT_TRUE(bla()->isVisible());
    }
}

// Before the menu opens it, the window shows its design texts and writes type A.
TEST_F(BlaWindow, ALostStoredTypeIsWrittenAgainAndAnUnknownOneHidesTheWindow)
{
    // At start, with no file: the design texts stand and type A is stored.
    EXPECT_EQ(bla()->Textab1->Text(), bla_texts::designSketch());
    EXPECT_EQ(bla()->frcha->Caption(), "A型性格");
    EXPECT_EQ(stored(), " 1 \r\n");
    // An empty record, letters and "nan" are each rewritten as type 1.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("abc\r\n"), QByteArray("nan\r\n")}) {
        store(damaged);
        bla()->bloodoption();
        EXPECT_EQ(stored(), " 1 \r\n");
    }

    open();
    store("5\r\n");
    emit bla()->Frame8->MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(bla()->isVisible());
    EXPECT_TRUE(main()->isVisible());
    // An unknown number hides the window, shows the main one and is left in the file as it was.
    EXPECT_EQ(stored(), "5\r\n");
}

TEST_F(BlaWindow, TheTabsShowTheirFramesAndFitTheirBars)
{
    open();
    click(bla()->typeButtons[0]);
    bla()->bloodoption();
    emit bla()->xpradiobutton2->Click();
    EXPECT_EQ(shownContent(), bla()->frlov);
    // Type A's love text is 2000 high in a 1980 viewport.
    EXPECT_TRUE(bla()->love.bar->Visible());
    EXPECT_FLOAT_EQ(bla()->love.bar->Left(), 5325 - 255 - 15);
    EXPECT_FLOAT_EQ(bla()->love.bar->Height(), 1980 - 37);
    EXPECT_EQ(bla()->love.bar->ThumbPercent(), "99");

    // ROButton8 opens Frame12 and hides itself; leaving the tab and coming back reverses both.
    click(bla()->ROButton8);
    EXPECT_TRUE(bla()->Frame12->Visible());
    EXPECT_FALSE(bla()->ROButton8->Visible());
    emit bla()->xpradiobutton1->Click();
    EXPECT_EQ(shownContent(), bla()->frcha);
    emit bla()->xpradiobutton2->Click();
    EXPECT_FALSE(bla()->Frame12->Visible());
    EXPECT_TRUE(bla()->ROButton8->Visible());

    // Type B's is 1700 high: no bar.
    store(" 2 \r\n");
    bla()->bloodoption();
    emit bla()->xpradiobutton2->Click();
    EXPECT_FALSE(bla()->love.bar->Visible());

    emit bla()->xpradiobutton4->Click();
    EXPECT_EQ(shownContent(), bla()->frliv);
    EXPECT_TRUE(bla()->life.bar->Visible());

    // 重置 keeps the content frame inside the hidden panel; a type button
    // opens on the summary again.
    emit bla()->xpradiobutton7->Click();
    EXPECT_TRUE(inChooser());
    EXPECT_EQ(shownContent(), bla()->frliv);
    click(bla()->typeButtons[2]);
    EXPECT_EQ(shownContent(), bla()->frini);
}

// The life text's bar closes an open menu panel when it takes the focus, and
// still scrolls; the love text's bar leaves the panel open.
TEST_F(BlaWindow, TheLifeTextsBarClosesTheMenuWhenItTakesTheFocus)
{
    open();
    // The focus checks below need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(bla()));
    click(bla()->typeButtons[0]);
    const struct {
        Control* tab;
        ScrollPanel& panel;
        bool closes;
    } cases[] = {{bla()->xpradiobutton4, bla()->life, true},
                 {bla()->xpradiobutton2, bla()->love, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel.bar->objectName().toStdString());
        emit c.tab->Click();
        ASSERT_TRUE(c.panel.bar->isVisible());
        // Opened by its button, which takes the focus from the bar.
        click(bla()->menuButtons[0]);
        ASSERT_TRUE(bla()->panels[0]->isVisible());
        // The click on the down arrow must move the bar, focus or not.
        const std::int16_t before = c.panel.bar->ScrollValue();
        QTest::mouseClick(c.panel.bar, Qt::LeftButton, {}, c.panel.bar->downArrow().center());
        EXPECT_TRUE(c.panel.bar->hasFocus());
        EXPECT_GT(c.panel.bar->ScrollValue(), before);
        EXPECT_EQ(bla()->panels[0]->isVisible(), !c.closes);
        // Closes the menu panel so the next case opens it afresh.
        bla()->menuhide();
    }
}

TEST_F(BlaWindow, TheTestTabReadsTheStoredTypeAgain)
{
    open();
    click(bla()->typeButtons[2]);
    emit bla()->xpradiobutton6->Click();
    EXPECT_EQ(shownContent(), bla()->frtes);
    EXPECT_EQ(bla()->Labelab4->Caption(), bla_texts::testHeading(3));

    // An out-of-range record shows no message and leaves the test heading at type 3.
    store("7\r\n");
    emit bla()->xpradiobutton1->Click();
    emit bla()->xpradiobutton6->Click();
    EXPECT_EQ(shownContent(), bla()->frtes);
    EXPECT_EQ(bla()->Labelab4->Caption(), bla_texts::testHeading(3));

    // An answer stays chosen when 测试 is chosen again; 性格 clears it.
    store(" 1 \r\n");
    whenModalShown();
    choose("Option17");
    emit bla()->xpradiobutton6->Click();
    EXPECT_TRUE(bla()->option("Option17")->Value());
    emit bla()->xpradiobutton1->Click();
    EXPECT_FALSE(bla()->option("Option17")->Value());

    for (const QByteArray& damaged : {QByteArray(), QByteArray("abc\r\n")}) {
        store(damaged);
        // expectModal runs the action and captures the modal message it raises, with its text and
        // geometry.
        const MessageSeen seen = expectModal([this] { emit bla()->xpradiobutton6->Click(); });
        // An empty or unreadable record shows the loss message and falls back to the 性格 frame.
        EXPECT_EQ(seen.text, "部分数据丢失，未载入完整。");
        EXPECT_FLOAT_EQ(seen.top, 480);
        EXPECT_FLOAT_EQ(seen.left, 1360);
        EXPECT_EQ(shownContent(), bla()->frcha);
    }
}

TEST_F(BlaWindow, EveryWayOutReturnsToTheChooser)
{
    open();
    click(bla()->typeButtons[1]);
    emit bla()->xpradiobutton4->Click();
    bla()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    EXPECT_TRUE(bla()->isVisible());
    EXPECT_TRUE(inChooser());
    EXPECT_EQ(shownContent(), bla()->frini);

    click(bla()->typeButtons[1]);
    click(bla()->xpcmdbutton1);
    EXPECT_FALSE(bla()->isVisible());
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(inChooser());
    EXPECT_EQ(stored(), " 2 \r\n"); // back reads and writes nothing
}

TEST_F(BlaWindow, LifeQuizAnswersShowInTheirWindows)
{
    open();
    // A life answer uses the taller msgmid2 window, a money answer the plain msg window.
    const MessageSeen life = expectModal([this] { choose("oab"); });
    EXPECT_EQ(life.window, "msgmid2");
    EXPECT_EQ(life.text, bloodanswers_texts::answer("oab"));
    EXPECT_FLOAT_EQ(life.top, 550);
    EXPECT_FLOAT_EQ(life.height, 1000);

    const MessageSeen money = expectModal([this] { choose("obb"); });
    EXPECT_EQ(money.window, "msg");
    EXPECT_FLOAT_EQ(money.top, 480);
    EXPECT_FLOAT_EQ(money.left, 330);
    EXPECT_FLOAT_EQ(money.width, 3500);
    // The twelve options are one group.
    EXPECT_FALSE(bla()->option("oab")->Value());
    EXPECT_TRUE(bla()->option("obb")->Value());

    // The weakness lists stay open and reuse their window.
    choose("oea");
    auto* open = qobject_cast<Msgmid2*>(windows().existing("msgmid2"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    // The weakness lists are shown without being modal and stay open.
    EXPECT_FALSE(open->isShowingModal());
    choose("oeb");
    EXPECT_EQ(windows().existing("msgmid2"), open);
    EXPECT_EQ(open->msga->Caption(), bloodanswers_texts::answer("oeb"));
    EXPECT_FLOAT_EQ(open->msga->Height(), 1700);
    // The two creations are one for the modal life answer and one for the list window that oeb
    // reuses.
    EXPECT_EQ(windows().creations("msgmid2"), 2);
}

TEST_F(BlaWindow, CharacterTopicsFollowTheStoredType)
{
    open();
    store(" 4 \r\n");
    MessageSeen seen = expectModal([this] { choose("Option2"); });
    // The topic's text depends on both the option and the stored type.
    EXPECT_EQ(seen.text, bloodanswers_texts::characterTopic(2, 4));
    EXPECT_FLOAT_EQ(seen.top, 300);
    EXPECT_FLOAT_EQ(seen.height, 1800);
    EXPECT_FLOAT_EQ(seen.okTop, 2120);

    // A chosen option raises nothing when clicked again; a tab clears it.
    store(" 1 \r\n");
    // Clearing the chosen options lets Option2 raise its message again, now laid out for type A.
    bla()->reset();
    seen = expectModal([this] { choose("Option2"); });
    EXPECT_FLOAT_EQ(seen.top, 700);
    EXPECT_FLOAT_EQ(seen.height, 700);
    EXPECT_FLOAT_EQ(seen.okTop, 2160);

    store(" 2 \r\n");
    seen = expectModal([this] { choose("Option3"); });
    EXPECT_EQ(seen.text, "  B型个性表现：爽朗、没心眼、心肠软、有同情心。");
    EXPECT_FLOAT_EQ(seen.top, 480);
    EXPECT_FLOAT_EQ(seen.left, 360);
    EXPECT_FLOAT_EQ(seen.width, 3375);

    // An unknown stored number: the main window, and the window goes; the
    // next entry builds it again.
    store("7\r\n");
    choose("Option1");
    // The window deletes itself later, so the deferred delete is processed before it is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows().existing("bla"), nullptr);
    EXPECT_TRUE(main()->isVisible());
    main()->SmartNetXpButton1_ItemClick(menuEntry("四种血型性格分析（含测试）"));
    EXPECT_EQ(windows().creations("bla"), 2);
    EXPECT_TRUE(bla()->isVisible());
}

// Every text the window shows, in the box it gives it: each type's four
// panels, and every answer its options give, modal or left open; each whole
// and broken into lines as Chinese is set.
TEST_F(BlaWindow, EveryTextStandsWholeInItsBox)
{
    // An answer must be non-empty, with no line cut off and no line broken where Chinese text may
    // not break.
    const auto expectWhole = [](const MessageSeen& seen) {
        EXPECT_FALSE(seen.text.isEmpty());
        EXPECT_EQ(seen.linesCut, QStringList());
        EXPECT_EQ(seen.forbiddenBreaks, QStringList());
    };
    open();
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        store(" " + QByteArray::number(type) + " \r\n");
        // Options chosen for the type before count as new ones.
        bla()->reset();
        bla()->bloodoption();
        for (const TextBox* box :
             {bla()->Textab1, bla()->love.text, bla()->Text1, bla()->life.text}) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_FALSE(box->Text().isEmpty());
            EXPECT_EQ(linesCut(*box), QStringList());
            EXPECT_EQ(forbiddenLineBreaks(box->layout().lines()), QStringList());
        }
        for (const char* option :
             {"Option1", "Option2", "Option3", "Option17", "Option18", "Option19", "Option20"}) {
            SCOPED_TRACE(option);
            expectWhole(expectModal([&] { choose(option); }));
        }
    }
    for (const char* option : {"oa", "ob", "oab", "oo", "oaa", "obb", "oaabb", "ooo"}) {
        SCOPED_TRACE(option);
        expectWhole(expectModal([&] { choose(option); }));
    }
    // These answers stay open instead of being modal, so they are read from their window.
    for (const char* option : {"oea", "oeb", "oeab", "oeo"}) {
        SCOPED_TRACE(option);
        choose(option);
        expectWhole(readMessage(windows().existing("msgmid2")));
    }
}

TEST_F(BlaWindow, TheWomensTestAnswersWithPicturesAndCoupleTexts)
{
    open();
    // Without its data file Option10 reports the loss at left 1360.
    MessageSeen seen = expectModal([this] { choose("Option10"); });
    EXPECT_EQ(seen.window, "msg");
    EXPECT_EQ(seen.text, "数据丢失！");
    EXPECT_FLOAT_EQ(seen.left, 1360);

    // The failed answer's places are not the next one's.
    folder.copyFromBuild("/images/flower.jpg");
    // A JPEG under the data file's name lets Option9 show its picture, placed independently of the
    // failed answer before it.
    QFile::copy(folder.path("/images/flower.jpg"), folder.path("/data/b11.rar"));
    seen = expectModal([this] { choose("Option9"); });
    EXPECT_EQ(seen.window, "msgpic");
    EXPECT_FLOAT_EQ(seen.imageTop, 360);
    EXPECT_FLOAT_EQ(seen.okTop, 3720);

    store(" 3 \r\n");
    seen = expectModal([this] { choose("Option18"); });
    EXPECT_EQ(seen.window, "msgmid2");
    EXPECT_EQ(seen.text, bloodanswers_texts::coupleText(3, 2));
    // The couple text opens with a line break, kept as written.
    EXPECT_TRUE(seen.text.startsWith("\r\n"));
    EXPECT_FLOAT_EQ(seen.top, 600);
    EXPECT_FLOAT_EQ(seen.height, 1000);

    store("7\r\n");
    choose("Option19");
    // An unknown stored type brings no message window.
    EXPECT_EQ(windows().existing("msg"), nullptr);

    QFile::remove(folder.path("/config/blopt.dat"));
    // With the record removed, the message sits at left 1000, not at 1360 as for Option10.
    seen = expectModal([this] { choose("Option20"); });
    EXPECT_EQ(seen.text, "数据丢失，未载入完整。");
    EXPECT_FLOAT_EQ(seen.left, 1000);
}
