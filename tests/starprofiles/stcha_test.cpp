/*
 * Drives the star-sign page through its own fixture: clicks on sign labels, flowers and buttons
 * are emitted as signals, and each test then reads the page's labels and images and any message
 * windows it opened. StchaTest copies the flower picture and every sign's symbol into the test
 * folder before each test, so the page reads them from there. Its helpers look the page up by name
 * and reach sign labels by sign-table index and topic labels (lnum) and flowers by topic number.
 * Most tests choose a sign first, because flower clicks open profile texts only once a sign is
 * chosen. Modal cells are read inside whenModalShown callbacks, which read the shown window and
 * hide it before the click's emit returns.
 */
#include "starprofiles/stcha.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "shell/menutable.h"
#include "shell/messagecalls.h"
#include "shell/msgbig.h"
#include "shell/msgmid2.h"
#include "shell/pictures.h"
#include "starprofiles/pictures.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/modalwindows.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/textfit.h"

namespace {

using starprofiles::TopicCount;
using starprofiles::Window;

class StchaTest : public ProgramWindowsTest {
protected:
    // The copies happen before any helper fetches the page, so the page finds its pictures when it
    // first loads them. A test can still remove one of the files afterwards, as the missing-symbol
    // test does.
    StchaTest()
    {
        folder.copyFromBuild(QStringLiteral("/images/flower.jpg"));
        for (const Stcha::Sign& sign : Stcha::signTable())
            folder.copyFromBuild(sign.symbol);
    }

    // Every helper goes through stcha(), which looks the page up by its object name. sign() takes
    // a sign-table index, while topic() and flower() take a topic number from 0 to TopicCount - 1.
    Stcha* stcha() { return window<Stcha>(QStringLiteral("stcha")); }
    Label* sign(std::size_t s) { return stcha()->signLabels[s]; }
    Label* topic(int k) { return stcha()->lnum[static_cast<std::size_t>(k)]; }
    Image* flower(int k) { return stcha()->starFlowers[static_cast<std::size_t>(k)]; }
    // Emitting the label's Click signal runs the page's click handler, so the checks that follow
    // see its effects at once.
    void choose(std::size_t s) { emit sign(s)->Click(); }

    // Marks the topics read as a click would, without a message window.
    void markRead(std::initializer_list<int> topics)
    {
        // Topic numbers index lnum directly, so markRead({0, 13, 28}) marks one topic in the
        // first, the second and the fourth flower array.
        for (int k : topics)
            topic(k)->setBackColor(colors::ButtonFace);
    }

    // Returns true only when every topic has both the Unread back colour and fore colour 0. A
    // single read mark, or any changed text colour, makes it false.
    bool allUnread()
    {
        for (int k = 0; k < TopicCount; ++k) {
            if (topic(k)->BackColor() != Stcha::Unread || topic(k)->ForeColor() != 0)
                return false;
        }
        return true;
    }

    // The unchosen state has three parts, and all are checked. Every sign label has the OtherSign
    // colour, every topic label and flower is hidden, and the tip is shown while the symbol
    // caption exp and the picture smp are hidden.
    bool noSignChosen()
    {
        Stcha* w = stcha();
        for (const Label* label : w->signLabels) {
            if (label->ForeColor() != Stcha::OtherSign)
                return false;
        }
        for (int k = 0; k < TopicCount; ++k) {
            if (topic(k)->Visible() || flower(k)->Visible())
                return false;
        }
        return w->tip->Visible() && !w->exp->Visible() && !w->smp->Visible();
    }

    // Paths starting with :/ are compiled-in resources and are read through CompiledInPicture; any
    // other path is a file. Both helpers convert to ARGB32, because QImage equality treats images
    // of different formats as unequal even when their pixels match.
    static QImage picture(const QString& path)
    {
        const QImage read =
            path.startsWith(QLatin1String(":/")) ? CompiledInPicture(path).toImage() : QImage(path);
        return read.convertToFormat(QImage::Format_ARGB32);
    }
    static QImage shown(const Image* image)
    {
        return image->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

// The window's sign order is the one the profile texts are filed under, and
// each label shows its whole caption on one line.
TEST_F(StchaTest, SignLabelsFollowTheTextsSignOrderWithTheirCaptionsWhole)
{
    // The sizes are compared first so that index s is valid in both tables inside the loop.
    ASSERT_EQ(Stcha::signTable().size(), starprofiles::signs().size());
    for (std::size_t s = 0; s < Stcha::signTable().size(); ++s) {
        const Stcha::Sign& row = Stcha::signTable()[s];
        SCOPED_TRACE(row.name.toString().toStdString());
        EXPECT_EQ(row.name.toString(), starprofiles::signs()[s]);
        const Label* label = sign(s);
        EXPECT_EQ(label->objectName(), row.name.toString());
        EXPECT_EQ(label->Caption(), row.caption.toString());
        EXPECT_EQ(label->layout().lineCount(), 1);
        EXPECT_EQ(label->ForeColor(), Stcha::OtherSign);
        // The flower cursor reaches the sign labels at load.
        EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(label->cursor().hotSpot(), QPoint(0, 0));
        // Each symbol the fixture copied must load as an image, so that later symbol comparisons
        // compare real pictures rather than null ones.
        EXPECT_FALSE(QImage(folder.path(row.symbol)).isNull());
    }
    EXPECT_EQ(stcha()->tip->layout().lineCount(), 1);
}

// Topic k is lnum(k) over the flower of its array, both at 720 + 240 k; the
// arrays hold seven, seven, seven and eight topics in turn. Each caption
// stands as a column of its four characters.
TEST_F(StchaTest, EachTopicHasItsLabelOverItsFlowerInItsArray)
{
    Stcha* w = stcha();
    for (int k = 0; k < TopicCount; ++k) {
        SCOPED_TRACE(k);
        // Topic 7 falls in imop1, because 7 < 7 fails and 7 < 14 holds. Topic 21 falls past every
        // bound and lands in imop3, the array of eight.
        const QString array = k < 7 ? "imop" : k < 14 ? "imop1" : k < 21 ? "imop2" : "imop3";
        EXPECT_EQ(flower(k)->objectName(), array);
        // The positions are floats. For k = 28 the expected Left is 720 + 6720 = 7440.
        EXPECT_EQ(flower(k)->Left(), 720.0f + 240.0f * static_cast<float>(k));
        EXPECT_EQ(flower(k)->Top(), 1200.0f);
        EXPECT_EQ(topic(k)->objectName(), QStringLiteral("lnum"));
        EXPECT_EQ(topic(k)->Left(), flower(k)->Left());
        EXPECT_EQ(topic(k)->Caption().size(), 4);
        EXPECT_EQ(topic(k)->layout().lineCount(), 4);
        EXPECT_EQ(linesCut(*topic(k)), QStringList());
    }
    EXPECT_EQ(topic(0)->Caption(), QStringLiteral("星座缘起"));
    EXPECT_EQ(topic(TopicCount - 1)->Caption(), QStringLiteral("星座符号"));
    // imop1Holder is a separate control named imop1, hidden at load. The flower test below emits
    // its click directly.
    EXPECT_EQ(w->imop1Holder->objectName(), QStringLiteral("imop1"));
    EXPECT_FALSE(w->imop1Holder->Visible());
}

TEST_F(StchaTest, LoadsWithNoSignChosenOnItsBackdrop)
{
    EXPECT_TRUE(noSignChosen());
    // The topics' design colour, never seen: every way to show them sets them unread.
    EXPECT_EQ(topic(0)->BackColor(), 0xFFC0C0u);
    // At load, xz shows the flower picture from the folder, and smp shows the compiled-in
    // placeholder until some symbol replaces it.
    EXPECT_EQ(shown(stcha()->xz), picture(folder.path(pictures::Flower)));
    EXPECT_EQ(shown(stcha()->smp), picture(pictures::SymbolPlaceholder));
}

TEST_F(StchaTest, ChoosingASignShowsEveryTopicUnreadWithAlternatingFlowers)
{
    // Index 7 is the tx row, so both the caption and the symbol picture come from that row.
    const std::size_t tx = 7;
    choose(tx);

    Stcha* w = stcha();
    EXPECT_FALSE(w->tip->Visible());
    EXPECT_TRUE(w->exp->Visible());
    EXPECT_EQ(w->exp->Caption(), QStringLiteral("天蝎座的星座符号"));
    EXPECT_TRUE(w->smp->Visible());
    EXPECT_EQ(shown(w->smp), picture(folder.path(pictures::SymbolTx)));
    for (std::size_t s = 0; s < w->signLabels.size(); ++s)
        EXPECT_EQ(sign(s)->ForeColor(), s == tx ? Stcha::ChosenSign : Stcha::OtherSign) << s;
    const QImage pink = picture(pictures::StarFlowerPink);
    const QImage orange = picture(pictures::StarFlowerOrange);
    for (int k = 0; k < TopicCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(topic(k)->Visible());
        EXPECT_EQ(topic(k)->BackColor(), Stcha::Unread);
        EXPECT_EQ(topic(k)->ForeColor(), 0u);
        EXPECT_TRUE(flower(k)->Visible());
        // Even topics get the pink flower and odd topics the orange one, so topic 0 is pink, topic
        // 1 orange and topic 28 pink.
        EXPECT_EQ(shown(flower(k)), k % 2 == 0 ? pink : orange);
        EXPECT_EQ(flower(k)->cursor().shape(), Qt::BitmapCursor);
    }
}

// Every sign click clears the read marks, the chosen sign's own included;
// only the highlight and the symbol follow the sign.
TEST_F(StchaTest, EverySignClickClearsTheReadMarks)
{
    // The second case chooses sign 0 again. This shows the read marks are cleared on any click,
    // not only when the sign changes.
    const struct {
        const char* name;
        std::size_t second;
    } cases[] = {{"another sign", 11}, {"the same sign again", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(0);
        markRead({0, 13, 28});
        choose(c.second);
        for (int k = 0; k < TopicCount; ++k)
            EXPECT_EQ(topic(k)->BackColor(), Stcha::Unread) << k;
        EXPECT_EQ(sign(c.second)->ForeColor(), Stcha::ChosenSign);
        EXPECT_EQ(sign(0)->ForeColor(), c.second == 0 ? Stcha::ChosenSign : Stcha::OtherSign);
        EXPECT_EQ(stcha()->exp->Caption(), Stcha::signTable()[c.second].symbolCaption.toString());
        EXPECT_EQ(shown(stcha()->smp), picture(folder.path(Stcha::signTable()[c.second].symbol)));
    }
}

// Sign index 1 is jn, and its symbol file is deleted before the first choice.
TEST_F(StchaTest, AMissingSymbolLeavesThePreviousOneUnderTheNewCaption)
{
    ASSERT_TRUE(QFile::remove(folder.path(pictures::SymbolJn)));
    choose(1);
    EXPECT_TRUE(stcha()->smp->Visible());
    // No earlier symbol was ever loaded, so the placeholder from load is still shown, while the
    // caption already names the new sign.
    EXPECT_EQ(shown(stcha()->smp), picture(pictures::SymbolPlaceholder));
    EXPECT_EQ(stcha()->exp->Caption(), QStringLiteral("金牛座的星座符号"));

    // Choosing by loads by's symbol. Choosing jn again then finds no file and leaves by's picture
    // on screen under jn's highlight.
    choose(0);
    choose(1);
    EXPECT_EQ(shown(stcha()->smp), picture(folder.path(pictures::SymbolBy)));
    EXPECT_EQ(sign(1)->ForeColor(), Stcha::ChosenSign);
}

TEST_F(StchaTest, BackReturnsThePageToNoSignChosenKeepingTheSymbol)
{
    choose(4);
    markRead({3});
    // back() is called directly, without any button, and it must reset both the choice and the
    // marks that markRead set.
    stcha()->back();
    EXPECT_TRUE(noSignChosen());
    EXPECT_TRUE(allUnread());
    // Hidden, the symbol and its caption stay for the next choice to replace.
    EXPECT_EQ(stcha()->exp->Caption(), QStringLiteral("狮子座的星座符号"));
    EXPECT_EQ(shown(stcha()->smp), picture(folder.path(pictures::SymbolSzz)));
}

// Without a chosen sign a flower click only readies msgmid2 for a profile.
TEST_F(StchaTest, AFlowerClickWithoutASignOnlyPlacesMsgmid2sText)
{
    stcha()->show();
    choose(3);
    // Choosing a sign and going back tests the unchosen state reached after a choice, not only the
    // state at load.
    stcha()->back();
    // One flower from each of the four arrays. None of them marks its topic read, because no sign
    // is chosen.
    for (int k : {0, 13, 16, 28}) {
        emit flower(k)->Click();
        EXPECT_EQ(topic(k)->BackColor(), Stcha::Unread);
    }
    // This click leaves an existing msgmid2 that is still hidden, with msga at Top 400 and
    // transparent. No other message window has been created.
    emit stcha()->imop1Holder->Click();
    auto* msgmid2 = dynamic_cast<Msgmid2*>(windows().existing(QStringLiteral("msgmid2")));
    ASSERT_NE(msgmid2, nullptr);
    EXPECT_FALSE(msgmid2->isVisible());
    EXPECT_EQ(msgmid2->msga->Top(), 400.0f);
    EXPECT_EQ(msgmid2->msga->backStyle(), Label::BackStyle::Transparent);
    EXPECT_EQ(windows().existing(QStringLiteral("msgbig")), nullptr);
    EXPECT_EQ(windows().existing(QStringLiteral("msg")), nullptr);
    EXPECT_EQ(windows().existing(QStringLiteral("msgmid")), nullptr);
}

// A blood-type answer left open keeps its place while the flowers ready
// msgmid2 for their texts.
TEST_F(StchaTest, AFlowerLeavesAnOpenAnswerWhereItStands)
{
    // The answer is shown modeless, with 1400 in the middle field; the same 1400 is the msga
    // height checked at the end.
    messages::showInMsgmid2(windows(), QStringLiteral("    A型人可能会有的缺点："),
                            {std::nullopt, 1400, std::nullopt}, messages::Showing::Modeless);
    auto* answer = window<Msgmid2>(QStringLiteral("msgmid2"));
    stcha()->show();
    // This first flower click comes before any sign is chosen, the case that only readies msgmid2.
    // The answer must survive it.
    emit flower(0)->Click();
    // 白羊's topic 20 opens msgbig, beside the answer.
    ASSERT_EQ(starprofiles::profileWindow(20, QStringLiteral("by")), Window::Msgbig);
    choose(0);
    emit flower(20)->Click();
    // Neither the flower click without a sign nor the msgbig cell may hide the answer or change
    // its height. msga must now be at Top 240, not the 400 a fresh msgmid2 gets from a flower.
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->msga->Top(), 240.0f);
    EXPECT_EQ(answer->msga->Height(), 1400.0f);
}

QString windowName(Window window)
{
    // Maps each Window value to the object name its message window is looked up by. The empty
    // string after the switch is reached only for a value outside the four cases.
    switch (window) {
    case Window::Msg:
        return QStringLiteral("msg");
    case Window::Msgmid:
        return QStringLiteral("msgmid");
    case Window::Msgmid2:
        return QStringLiteral("msgmid2");
    case Window::Msgbig:
        return QStringLiteral("msgbig");
    }
    return {};
}

// All 348 cells: each shows its own text in its own window, whole and broken
// into lines as Chinese is set, modal ones with the topic already marked read,
// and msgbig laid out for the long text.
TEST_F(StchaTest, EveryCellShowsItsWholeTextInItsWindow)
{
    stcha()->show();
    // These counters split the cells by how they open. 12 signs times 29 topics gives 348 cells,
    // which must come out as 322 modal plus 26 modeless.
    int modal = 0;
    int modeless = 0;
    for (std::size_t s = 0; s < Stcha::signTable().size(); ++s) {
        const QString name = Stcha::signTable()[s].name.toString();
        choose(s);
        for (int k = 0; k < TopicCount; ++k) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << " topic " << k);
            const Window expected = starprofiles::profileWindow(k, name);
            const QString text = starprofiles::profileText(k, name);
            ASSERT_FALSE(text.isEmpty());
            // Msgbig cells are modeless, so the window is read after the click returns. Every
            // other cell is modal and has to be read inside the callback, before the callback
            // hides it.
            if (expected == Window::Msgbig) {
                emit flower(k)->Click();
                auto* msgbig = window<Msgbig>(QStringLiteral("msgbig"));
                EXPECT_TRUE(msgbig->isVisible());
                const MessageSeen seen = readMessage(msgbig);
                EXPECT_EQ(seen.text, text);
                EXPECT_EQ(seen.linesCut, QStringList());
                EXPECT_EQ(seen.forbiddenBreaks, QStringList());
                ++modeless;
            } else {
                MessageSeen seen;
                std::uint32_t markWhileOpen = 0;
                whenModalShown([&](QWidget* shown) {
                    seen = readMessage(shown);
                    // The mark is read while the modal window is still open, which proves the
                    // topic was marked read before the window was shown.
                    markWhileOpen = topic(k)->BackColor();
                    shown->hide();
                });
                emit flower(k)->Click();
                EXPECT_EQ(seen.window, windowName(expected));
                EXPECT_EQ(seen.text, text);
                EXPECT_EQ(seen.linesCut, QStringList());
                EXPECT_EQ(seen.forbiddenBreaks, QStringList());
                EXPECT_EQ(markWhileOpen, colors::ButtonFace);
                ++modal;
            }
            EXPECT_EQ(topic(k)->BackColor(), colors::ButtonFace);
            EXPECT_EQ(topic(k)->ForeColor(), 0u);
        }
    }
    EXPECT_EQ(modal, 322);
    EXPECT_EQ(modeless, 26);
    // One msgbig is created across all 26 long cells; each later long text reuses it.
    EXPECT_EQ(windows().creations(QStringLiteral("msgbig")), 1);
}

// The first msgbig cell: 白羊's topic with the long text.
struct LongCell {
    std::size_t sign;
    int topic;
};

// Scans signs, then topics, in table order and returns the skip-th Msgbig cell counting from 0.
// skip-- == 0 compares before it decrements, so skip = 1 passes the first match and returns the
// second. When no match is left it returns topic -1, which callers assert against.
LongCell longCell(int skip = 0)
{
    for (std::size_t s = 0; s < Stcha::signTable().size(); ++s)
        for (int k = 0; k < TopicCount; ++k)
            if (starprofiles::profileWindow(k, Stcha::signTable()[s].name.toString()) ==
                    Window::Msgbig &&
                skip-- == 0)
                return {s, k};
    return {0, -1};
}

TEST_F(StchaTest, DetecLaysMsgbigOutForTheLongTextHeight)
{
    const LongCell cell = longCell();
    ASSERT_GE(cell.topic, 0);
    stcha()->show();
    choose(cell.sign);
    emit flower(cell.topic)->Click();

    auto* msgbig = window<Msgbig>(QStringLiteral("msgbig"));
    EXPECT_EQ(msgbig->pp2->Height(), 4500.0f);
    EXPECT_EQ(msgbig->La2->Height(), 4500.0f);
    EXPECT_TRUE(msgbig->VScroll2->Visible());
    EXPECT_EQ(msgbig->VScroll2->Left(), 6165.0f);
    EXPECT_EQ(msgbig->VScroll2->Height(), 2903.0f);
    EXPECT_EQ(msgbig->VScroll2->ThumbPercent(), QStringLiteral("65.33334"));
    // The long text opens with a line break, the leading empty paragraph that the shape tables
    // count as a length of 0.
    EXPECT_TRUE(msgbig->La2->Text().startsWith(QStringLiteral("\r\n")));
}

// An open msgbig takes the next long text, shown from its top, and a modal
// cell opens over it without closing it.
TEST_F(StchaTest, AnOpenMsgbigIsReusedAndOutlivesAModalCell)
{
    const LongCell first = longCell(0);
    const LongCell second = longCell(1);
    ASSERT_GE(second.topic, 0);
    stcha()->show();
    choose(first.sign);
    emit flower(first.topic)->Click();
    auto* msgbig = window<Msgbig>(QStringLiteral("msgbig"));
    // Scrolling to 100 moves pp2 to a negative Top. Reusing the window for the next text must
    // bring it back to 0 with the scroll value reset.
    msgbig->VScroll2->setScrollValue(100);
    const float scrolledTop = msgbig->pp2->Top();
    ASSERT_LT(scrolledTop, 0.0f);

    choose(second.sign);
    emit flower(second.topic)->Click();
    EXPECT_EQ(window<Msgbig>(QStringLiteral("msgbig")), msgbig);
    EXPECT_EQ(windows().creations(QStringLiteral("msgbig")), 1);
    const QString secondText =
        starprofiles::profileText(second.topic, Stcha::signTable()[second.sign].name.toString());
    EXPECT_EQ(msgbig->La2->Text(), secondText);
    EXPECT_EQ(msgbig->pp2->Top(), 0.0f);
    EXPECT_EQ(msgbig->VScroll2->ScrollValue(), 0);

    bool msgbigOpenMeanwhile = false;
    whenModalShown([&](QWidget* shown) {
        msgbigOpenMeanwhile = msgbig->isVisible();
        shown->hide();
    });
    // Topic 0 opens msgmid2 for every sign, so this is a modal cell opened while msgbig is up.
    emit flower(0)->Click();
    EXPECT_TRUE(msgbigOpenMeanwhile);
    EXPECT_TRUE(msgbig->isVisible());
    EXPECT_EQ(msgbig->La2->Text(), secondText);
}

// Every menu choice, the own entry and the companions' included, leaves the
// page reset; only the companions keep the window on screen.
TEST_F(StchaTest, EveryMenuChoiceResetsThePage)
{
    for (int index = 0; index < menu::EntryCount; ++index) {
        SCOPED_TRACE(index);
        const menu::Entry& entry = menu::Entries[static_cast<std::size_t>(index)];
        Stcha* w = stcha();
        w->Show();
        choose(2);
        markRead({5});
        // started records the programs the page launches. Clearing it every round means exactly
        // this menu choice's launch is counted.
        started.clear();

        w->SmartNetXpButton1_ItemClick(index);

        EXPECT_TRUE(noSignChosen());
        EXPECT_TRUE(allUnread());
        // The page stays visible for its own entry and for entries that launch a program. For
        // every other entry, the window named by the entry must be visible instead.
        const bool stays =
            index == menuEntry("十二星座基本分析（含42项）") || !entry.program.isEmpty();
        EXPECT_EQ(w->isVisible(), stays);
        if (!entry.program.isEmpty()) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started.front().program, folder.path(entry.program.toString()));
        } else {
            EXPECT_TRUE(started.empty());
        }
        if (!stays) {
            EXPECT_TRUE(windows().window(entry.window.toString())->isVisible());
        }
    }
}

TEST_F(StchaTest, TheBackButtonReturnsToTheMainWindowAndResets)
{
    Stcha* w = stcha();
    w->Show();
    choose(9);
    markRead({1});
    // The back button is clicked through its signal. The page hides, main is shown, and the page
    // returns to the unchosen state with every topic unread.
    emit w->xpcmdbutton1->Click();
    EXPECT_TRUE(window<Main>(QStringLiteral("main"))->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(noSignChosen());
    EXPECT_TRUE(allUnread());
}

// Which controls of the page close an open menu panel when the pointer moves
// over them.
TEST_F(StchaTest, OnlyTheDesignedControlsCloseThePanelsOnHover)
{
    Stcha* w = stcha();
    const struct {
        const char* name;
        Control* control;
        bool closes;
    } cases[] = {
        {"by", sign(0), true},
        {"jn", sign(1), true},
        {"sz", sign(2), true},
        {"jx", sign(3), true},
        {"szz", sign(4), false},
        {"cn", sign(5), false},
        {"tc", sign(6), true},
        {"tx", sign(7), false},
        {"ss", sign(8), false},
        {"mj", sign(9), false},
        {"sp", sign(10), false},
        {"sy", sign(11), false},
        {"lnum 0", topic(0), true},
        {"lnum 28", topic(28), true},
        {"imop 6", flower(6), false},
        {"imop1 7", flower(7), false},
        {"imop2 14", flower(14), true},
        {"imop2 20", flower(20), true},
        {"imop3 21", flower(21), false},
        {"xz", w->xz, true},
        {"group box", w->groupBox, true},
        {"window", w, true},
        {"tip", w->tip, false},
        {"exp", w->exp, false},
        {"smp", w->smp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is reopened for each case, so a close caused by one control cannot carry over
        // into the next case.
        w->ShowDropPanel(3);
        emit c.control->MouseMove(0, 0, 10, 10);
        EXPECT_EQ(w->panels[2]->Visible(), !c.closes);
    }
}

} // namespace
