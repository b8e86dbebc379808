/*
 * Drives the blood-type-and-life window through the main window's menu, with a scratch folder
 * holding the stored choice in config/selbl.dat and the pictures under data/. Clicking a type
 * button writes that type's code and switches to the topic column. A topic button then reads the
 * code back and loads that topic's picture for the type, while R7 returns to the four types. Every
 * planted picture has its own size, so the size im shows tells which file loaded. Failed reads and
 * writes must raise a notice in msg and leave the last picture in place.
 */
#include "bloodtype/blliv.h"

#include <sys/stat.h>

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/smartnetxpbutton.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/unusualfiles.h"
#include "tests/support/writefailures.h"

namespace {

// Plain is the fore colour expectMarked wants on each topic button except the one clicked last,
// which gets Chosen.
constexpr std::uint32_t Plain = 0xFF80FF;
constexpr std::uint32_t Chosen = 0xFFC0C0;
// The size im shows when flower.jpg from the build is in the folder, on opening and on each return
// to the types.
const QSize FlowerSize(369, 249);

// The life pictures by topic number and type, each a small picture of its own
// size under its .rar name, so the size in im tells which one loaded.
const struct {
    int topic;
    // The index is the type in the order of typeButtons, whose codes are a, b, ab and o, as the
    // stored-code test shows.
    const char* files[4];
} TopicFiles[] = {
    {2, {"/data/r21.rar", "/data/r22.rar", "/data/r23.rar", "/data/r24.rar"}},
    {3, {"/data/r31.rar", "/data/r32.rar", "/data/r33.rar", "/data/r34.rar"}},
    {4, {"/data/a11.rar", "/data/a12.rar", "/data/a13.rar", "/data/a14.rar"}},
    {5, {"/data/c11.rar", "/data/c12.rar", "/data/c13.rar", "/data/c14.rar"}},
    {6, {"/data/x11.rar", "/data/x12.rar", "/data/x13.rar", "/data/x14.rar"}},
    {8, {"/data/d11.rar", "/data/d12.rar", "/data/d13.rar", "/data/d14.rar"}},
};
// Worked example: topic 4 with type 1 gives 14 by 11, the size written to a12.rar. Widths run 12
// to 18 and heights 10 to 13, so no two files match each other, BeautySize or FlowerSize.
QSize sizeOf(int topic, int type)
{
    return {10 + topic, 10 + type};
}
const QSize BeautySize(50, 50);

// Reaches the windows by name, and plants or reads the stored choice and the pictures inside the
// test folder.
class BllivWindow : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
    Blliv* w() { return window<Blliv>("blliv"); }
    // k counts from 1, so topic(7) is R7 and sits at topicButtons[6].
    ROButton* topic(int k) { return w()->topicButtons[std::size_t(k - 1)]; }
    // As the menu opens it.
    void open()
    {
        main()->Show();
        // Goes through main's own menu handler, so the window opens as it does for a user.
        main()->SmartNetXpButton1_ItemClick(menuEntry("血型与生活（测试）"));
        ASSERT_TRUE(w()->isVisible());
    }
    // Takes and returns QByteArray so a test can plant and check exact bytes, line ending
    // included.
    void storeOwn(const QByteArray& bytes) { folder.write("/config/selbl.dat", bytes); }
    QByteArray own() const { return folder.read("/config/selbl.dat"); }
    void putPicture(const QString& relative, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The format is named outright because the .rar suffix would give QImage no format to pick
        // from.
        ASSERT_TRUE(picture.save(folder.path(relative), "PNG")) << relative.toStdString();
    }
    void putLifePictures()
    {
        putPicture("/data/r1.rar", BeautySize);
        // Writes all 24 topic pictures, each one at sizeOf for its topic and type.
        for (const auto& row : TopicFiles) {
            for (int type = 0; type < 4; ++type)
                putPicture(QString::fromLatin1(row.files[type]), sizeOf(row.topic, type));
        }
    }
    QSize shown() { return w()->im->Picture().size(); }

    // True only when Image2 and all four type buttons are visible, each type button stands at its
    // design top, and no topic button shows. The && chain means one failed check is enough to make
    // it false.
    bool inChoiceState()
    {
        // The design tops, 480 apart. A chosen type moves to 360, the first one's own top.
        const float tops[] = {360, 840, 1320, 1800};
        bool choice = w()->Image2->Visible();
        for (std::size_t i = 0; i < 4; ++i) {
            choice =
                choice && w()->typeButtons[i]->Visible() && w()->typeButtons[i]->Top() == tops[i];
        }
        for (ROButton* button : w()->topicButtons)
            choice = choice && !button->Visible();
        return choice;
    }
    // The topic clicked last in its colour (0: none), the others plain, R7 black.
    void expectMarked(int chosen)
    {
        for (int k = 1; k <= 8; ++k) {
            // Worked example: with chosen 4, R4 expects Chosen, R7 expects 0 and the rest expect
            // Plain. With chosen 0 no k matches, so every button but R7 expects Plain.
            const std::uint32_t expected = k == 7 ? 0 : k == chosen ? Chosen : Plain;
            EXPECT_EQ(topic(k)->ForeColor(), expected) << "R" << k;
        }
    }

    // The notice a step shows in msg.
    MessageSeen expectNotice(const std::function<void()>& step)
    {
        // Runs the step and captures the modal message it raises, which must open in the msg
        // window.
        MessageSeen notice = expectModal(step);
        EXPECT_EQ(notice.window, "msg");
        return notice;
    }
    void expectDataLost(const std::function<void()>& step)
    {
        const MessageSeen notice = expectNotice(step);
        EXPECT_EQ(notice.text, "数据丢失！");
        // The data-lost notice has a fixed place, both top and left.
        EXPECT_FLOAT_EQ(notice.top, 480);
        EXPECT_FLOAT_EQ(notice.left, 1360);
    }
    void expectNotStored(const std::function<void()>& step)
    {
        const MessageSeen notice = expectNotice(step);
        EXPECT_EQ(notice.text, "血型未能保存！");
        // Only left is checked for this notice, not top.
        EXPECT_FLOAT_EQ(notice.left, 1360);
    }
};

} // namespace

// The stored ab must not pre-select a type: the window opens in the choice state and leaves the
// file as it was.
TEST_F(BllivWindow, OpensOnTheFourTypesWhateverTheFileHolds)
{
    folder.copyFromBuild("/images/heart.jpg");
    folder.copyFromBuild("/images/flower.jpg");
    storeOwn("ab\r\n");
    open();
    EXPECT_FALSE(main()->isVisible());
    EXPECT_TRUE(inChoiceState());
    EXPECT_EQ(w()->Image2->Picture().size(), QSize(49, 41));
    EXPECT_EQ(shown(), FlowerSize);
    EXPECT_EQ(w()->groupBox->Caption(), "血型与生活");
    // The window's own menu entry is disabled while it is open.
    EXPECT_FALSE(menuItem(w(), "血型与生活（测试）")->ItemEnabled());
    // R7's black is a stored design value, not the button text colour.
    expectMarked(0);
    EXPECT_EQ(own(), "ab\r\n");
}

// One window serves every case, and each case starts from the choice state the previous R7 left.
TEST_F(BllivWindow, ATypeStoresItsCodeAndOpensTheTopicColumn)
{
    const struct {
        int type;
        QByteArray bytes;
    } cases[] = {{0, "a\r\n"}, {1, "b\r\n"}, {2, "ab\r\n"}, {3, "o\r\n"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        ROButton* chosen = w()->typeButtons[std::size_t(c.type)];
        // Captured before the click so the check after R7 can prove the button went back to its
        // own top.
        const float designTop = chosen->Top();
        click(chosen);
        EXPECT_EQ(own(), c.bytes);
        for (ROButton* type : w()->typeButtons)
            EXPECT_EQ(type->Visible(), type == chosen);
        EXPECT_FLOAT_EQ(chosen->Top(), 360);
        EXPECT_FALSE(w()->Image2->Visible());
        for (ROButton* button : w()->topicButtons)
            EXPECT_TRUE(button->Visible()) << button->objectName().toStdString();
        // Again in the topic state: the same code, nothing else.
        click(chosen);
        EXPECT_EQ(own(), c.bytes);
        EXPECT_TRUE(topic(1)->Visible());

        click(topic(7));
        EXPECT_TRUE(inChoiceState());
        EXPECT_FLOAT_EQ(chosen->Top(), designTop);
        EXPECT_EQ(own(), c.bytes);
    }
}

TEST_F(BllivWindow, EachTopicShowsThePictureOfTheStoredType)
{
    putLifePictures();
    open();
    // Each type click stores a new code, so every topic after it must show that type's file.
    for (int type = 0; type < 4; ++type) {
        click(w()->typeButtons[std::size_t(type)]);
        for (const auto& row : TopicFiles) {
            SCOPED_TRACE(row.files[type]);
            click(topic(row.topic));
            EXPECT_EQ(shown(), sizeOf(row.topic, type));
            expectMarked(row.topic);
        }
        // R1 shows r1.rar whatever the stored type.
        click(topic(1));
        EXPECT_EQ(shown(), BeautySize);
        expectMarked(1);
        // R7 brings back the type buttons for the next type's click.
        click(topic(7));
    }
    // Across all 28 clicks, no notice window is ever created.
    EXPECT_EQ(windows().existing("msg"), nullptr);
}

// Nothing keeps R1's picture with no notice, Picture shows the case's type for topic 4, and Notice
// keeps R1's picture after data lost. For example, "ab" with no line end still picks AB,
// "o\nb\r\n" picks O, and uppercase "A" picks nothing without any notice.
TEST_F(BllivWindow, TheStoredLineMustBeOneOfTheFourCodesExactly)
{
    enum class Then { Nothing, Picture, Notice };
    const struct {
        QByteArray bytes;
        Then then;
        int type;
    } cases[] = {
        {"A\r\n", Then::Nothing, 0},
        {"a \r\n", Then::Nothing, 0},
        {" o\r\n", Then::Nothing, 3},
        {"ab", Then::Picture, 2},
        {"o\nb\r\n", Then::Picture, 3},
        {"b\r\n\r\n", Then::Picture, 1},
        {"", Then::Notice, 0},
        {"\r\n", Then::Nothing, 0},
        {"a\x01\r\n", Then::Notice, 0},
        {"\xe5\x9e\x8b\r\n", Then::Notice, 0},
        {QByteArray(5000, 'a'), Then::Notice, 0},
    };
    putLifePictures();
    open();
    // Type B makes the topic buttons visible. It is clicked again at the end of each case to
    // rewrite the file.
    click(w()->typeButtons[1]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toStdString());
        click(topic(1));
        // The file is planted after R1, which needs no stored type, so only R4 reads it.
        storeOwn(c.bytes);
        if (c.then == Then::Notice)
            expectDataLost([this] { click(topic(4)); });
        else
            click(topic(4));
        EXPECT_EQ(shown(), c.then == Then::Picture ? sizeOf(4, c.type) : BeautySize);
        expectMarked(4);
        // A bad read never drops the window out of the topic state.
        EXPECT_TRUE(topic(4)->Visible());
        // A failed read leaves the file free for the next write.
        click(w()->typeButtons[1]);
        EXPECT_EQ(own(), "b\r\n");
    }
}

TEST_F(BllivWindow, AMissingFileOrPictureIsToldAndTheLastPictureStays)
{
    putLifePictures();
    open();
    click(w()->typeButtons[1]);
    click(topic(3));
    // Type B with topic 3 shows r32.rar, the picture every failure below must leave in place.
    ASSERT_EQ(shown(), sizeOf(3, 1));

    ASSERT_TRUE(QFile::remove(folder.path("/data/a12.rar")));
    expectDataLost([this] { click(topic(4)); });
    EXPECT_EQ(shown(), sizeOf(3, 1));
    // R4 takes the mark even though its picture failed to load.
    expectMarked(4);

    // Not a picture.
    folder.write("/data/x12.rar", "not a picture");
    expectDataLost([this] { click(topic(6)); });
    EXPECT_EQ(shown(), sizeOf(3, 1));

    ASSERT_TRUE(QFile::remove(folder.path("/config/selbl.dat")));
    expectDataLost([this] { click(topic(2)); });
    EXPECT_EQ(shown(), sizeOf(3, 1));
    // R1 needs no stored type.
    click(topic(1));
    EXPECT_EQ(shown(), BeautySize);

    // Its own picture missing, R1 only changes the colours, without a word.
    click(w()->typeButtons[1]);
    click(topic(3));
    ASSERT_TRUE(QFile::remove(folder.path("/data/r1.rar")));
    click(topic(1));
    EXPECT_EQ(shown(), sizeOf(3, 1));
    expectMarked(1);
    EXPECT_EQ(windows().existing("msg"), nullptr);
}

TEST_F(BllivWindow, AFifoOrAFolderInPlaceOfTheFileIsNoStoredType)
{
    putLifePictures();
    open();
    click(w()->typeButtons[0]);
    ASSERT_TRUE(QFile::remove(folder.path("/config/selbl.dat")));
    {
        // Were the FIFO read, its "b" would show B's picture.
        const FifoFeeder fifo(folder.path("/config/selbl.dat"), "b\r\n");
        // The path now exists but is not a regular file.
        ASSERT_FALSE(QFileInfo(folder.path("/config/selbl.dat")).isFile());
        expectDataLost([this] { click(topic(2)); });
        // No flower.jpg was copied and no topic has loaded yet, so a null picture proves B's
        // picture was never read from the FIFO.
        EXPECT_TRUE(w()->im->Picture().isNull());
    }

    // A folder stands at the file's path.
    folder.makeFolder("/config/selbl.dat");
    expectDataLost([this] { click(topic(3)); });
    EXPECT_TRUE(w()->im->Picture().isNull());
}

TEST_F(BllivWindow, AChoiceThatCannotBeStoredOpensNoTopics)
{
    putLifePictures();
    open();
    // The folder config/ is never made by the program.
    ASSERT_TRUE(QDir(folder.path("/config")).removeRecursively());
    // Writing the choice fails when its folder is gone, and the window stays on the types.
    expectNotStored([this] { click(w()->typeButtons[2]); });
    EXPECT_TRUE(inChoiceState());
    EXPECT_FALSE(folder.exists("/config"));

    folder.makeFolder("/config/selbl.dat");
    expectNotStored([this] { click(w()->typeButtons[3]); });
    EXPECT_TRUE(inChoiceState());
    EXPECT_TRUE(QFileInfo(folder.path("/config/selbl.dat")).isDir());
}

// Every way the write of the choice fails: told, and the earlier choice is
// neither lost nor shown as the new one.
TEST_F(BllivWindow, AChoiceThatCannotBeStoredNeverShowsAnEarlierType)
{
    putLifePictures();
    open();
    for (const WriteFailureCase& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        // Each round first stores a and goes back with R7, so the blocked write has an earlier
        // choice to keep.
        click(w()->typeButtons[0]);
        click(topic(7));
        ASSERT_TRUE(inChoiceState());
        const BlockedWrite blocked(failure.kind, folder.path("/config/selbl.dat"),
                                   QByteArray("a\r\n"));
        // A kind that cannot be set up here is skipped.
        if (!blocked.holds())
            continue;
        if (failure.kind == WriteFailure::FifoInPlace) {
            // The choice replaces it as it would any old file.
            click(w()->typeButtons[1]);
            EXPECT_EQ(own(), "b\r\n");
            click(topic(7));
            continue;
        }
        expectNotStored([this] { click(w()->typeButtons[1]); });
        EXPECT_TRUE(inChoiceState());
        // For these two kinds the earlier a must still be in the file.
        if (failure.kind == WriteFailure::ReadOnlyFile || failure.kind == WriteFailure::FullDisk) {
            EXPECT_EQ(own(), "a\r\n");
        }
    }
}

TEST_F(BllivWindow, EveryWayOutButTheExitReturnsToTheTypes)
{
    const struct {
        const char* way;
        std::function<void()> leave;
        bool staysShown;
    } cases[] = {
        {"R7", [this] { click(topic(7)); }, true},
        {"back", [this] { click(w()->xpcmdbutton1); }, false},
        {"fbase", [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("性格气质概述")); }, false},
        {"bla",
         [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("四种血型性格分析（含测试）")); },
         false},
        {"own entry", [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("血型与生活（测试）")); },
         true},
        {"QuindleF", [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器")); }, true},
        {"quindle", [this] { w()->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器")); },
         true},
    };
    // The flower is needed because every way out must show it again.
    folder.copyFromBuild("/images/flower.jpg");
    putLifePictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Opened afresh each round, since most ways hide the window.
        open();
        click(w()->typeButtons[2]);
        click(topic(5));
        ASSERT_EQ(shown(), sizeOf(5, 2));
        // After each way, the type state, the flower, the plain marks and the stored ab must all
        // be back.
        c.leave();
        EXPECT_EQ(w()->isVisible(), c.staysShown);
        EXPECT_TRUE(inChoiceState());
        EXPECT_EQ(shown(), FlowerSize);
        expectMarked(0);
        EXPECT_EQ(own(), "ab\r\n");
    }
    // The two companions, each once, after what the main window started.
    ASSERT_GE(started.size(), 2u);
    // The two companions are the last two starts, in the order their cases ran.
    EXPECT_EQ(started[started.size() - 2].program, folder.path("/tools/QuindleF"));
    EXPECT_EQ(started.back().program, folder.path("/tools/quindle"));

    // The exit leaves the window as it stood.
    open();
    click(w()->typeButtons[3]);
    click(topic(2));
    // Imclose hides the window but keeps the topic state, R2's picture and its mark.
    click(w()->Imclose);
    EXPECT_FALSE(w()->isVisible());
    // Closing leaves main's Timer1 interval at 300.
    EXPECT_EQ(main()->Timer1->Interval(), 300);
    EXPECT_FALSE(inChoiceState());
    EXPECT_EQ(shown(), sizeOf(2, 3));
    expectMarked(2);
}

TEST_F(BllivWindow, WithoutTheFlowerTheLastPictureStays)
{
    putLifePictures();
    open();
    click(w()->typeButtons[3]);
    click(topic(8));
    click(topic(7));
    EXPECT_TRUE(inChoiceState());
    // Without the flower, R7 keeps O's topic-8 picture on screen.
    EXPECT_EQ(shown(), sizeOf(8, 3));
}

TEST_F(BllivWindow, OnlyTheNamedControlsCloseThePanels)
{
    open();
    click(w()->typeButtons[0]);
    const struct {
        Control* control;
        bool closes;
    } cases[] = {
        {w(), true},
        {w()->im, true},
        {static_cast<Control*>(w()->groupBox), true},
        {w()->typeButtons[0], true},
        {w()->typeButtons[1], true},
        {w()->typeButtons[2], true},
        {w()->typeButtons[3], true},
        {topic(1), true},
        {topic(2), true},
        {topic(3), true},
        {topic(4), true},
        {topic(5), true},
        {topic(8), true},
        {topic(6), false},
        {topic(7), false},
        {w()->Image2, false},
        {static_cast<Control*>(w()->xpcmdbutton1), false},
        {static_cast<Control*>(w()->xpcmdbutton2), false},
    };
    for (const auto& c : cases) {
        // The panel is reopened before each control, so every case starts with panels[2] shown.
        w()->ShowDropPanel(3);
        // The signal is emitted directly, without moving any real pointer. Only the controls
        // marked closes must hide the panel.
        emit c.control->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(w()->panels[2]->Visible(), !c.closes) << c.control->objectName().toStdString();
    }
}
