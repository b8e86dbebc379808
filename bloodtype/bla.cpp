/*
 * Builds a blood-type topic window with two faces: a chooser of four type buttons, and a tabbed
 * panel whose character, love, life and test pages take their texts from the type chosen there.
 * The type travels between steps through the state file, not a field: chooseType writes it, and
 * bloodoption and each handler that needs it read it again. A missing or unreadable stored type
 * makes bloodoption write type 1, and statefiles::NoType sends the user back to the main window.
 * Twenty-three option buttons are built from one table and share one click handler, option_Click,
 * which sends each to a message box by its group. reset clears this transient state, and
 * backToChooser or resetTab bring back the chooser.
 */
#include "bloodtype/bla.h"

#include <cstdint>

#include <QPixmap>

#include "bloodtype/bla_texts.h"
#include "bloodtype/bloodanswers_texts.h"
#include "bloodtype/bloodprofiles_texts.h"
#include "bloodtype/pictures.h"
#include "controls/robutton.h"
#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "platform/colors.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "platform/picturefile.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/pictures.h"
#include "shell/statefiles.h"
#include "shell/windowregistry.h"

namespace {

using designkit::Place;

// Shown by testTab when the stored type cannot be read; the other handlers pass their own literal
// notices.
const QString DataLost = QStringLiteral("部分数据丢失，未载入完整。");

// What an option answers, and the box it sits in: the life quiz's three
// questions, the character topics and the women's test's two questions.
enum class Group { LifeView, MoneyView, Flaws, CharacterTopic, WomensTalk, WomensCouple };

// The 23 options: name, group and its number in the group (a blood type, or
// the character topic), caption, place, and whether moving over it closes the
// panels.
struct OptionRow {
    // The button's object name, which option() searches for and which option_Click hands to
    // bloodanswers_texts::answer as the key.
    const char* name;
    Group group;
    // 1 to 4 in the blood-type groups, where number - 1 indexes FlawHeights, PicturePlaces and
    // pictures::LoveTalk, so it must stay in that range; 1 to 3 for CharacterTopic, where
    // characterTopic gives 1 and 2 their own placements.
    int number;
    const char* caption;
    Place place;
    bool closesPanels;
};
// A row's index is also its index in options and the value its click handler passes to
// option_Click, so the constructor walks options.size() rows of this table and the two must stay
// the same length and order.
const OptionRow Options[] = {
    {"oa", Group::LifeView, 1, "A型血", {120, 600, 855, 255}, false},
    {"ob", Group::LifeView, 2, "B型血", {1200, 600, 855, 255}, true},
    {"oab", Group::LifeView, 3, "AB型血", {120, 840, 855, 255}, true},
    {"oo", Group::LifeView, 4, "O型血", {1200, 840, 855, 255}, true},
    {"oaa", Group::MoneyView, 1, "A型血", {120, 1560, 855, 255}, true},
    {"obb", Group::MoneyView, 2, "B型血", {1200, 1560, 855, 255}, true},
    {"oaabb", Group::MoneyView, 3, "AB型血", {120, 1920, 855, 255}, false},
    {"ooo", Group::MoneyView, 4, "O型血", {1200, 1920, 855, 255}, false},
    {"oea", Group::Flaws, 1, "A型血", {120, 2520, 855, 255}, false},
    {"oeb", Group::Flaws, 2, "B型血", {1200, 2520, 855, 255}, false},
    {"oeab", Group::Flaws, 3, "AB型血", {120, 2760, 855, 255}, false},
    {"oeo", Group::Flaws, 4, "O型血", {1200, 2760, 855, 255}, false},
    {"Option1", Group::CharacterTopic, 1, "人格发展", {360, 360, 1095, 255}, false},
    {"Option2", Group::CharacterTopic, 2, "性格特征", {360, 840, 1095, 180}, false},
    {"Option3", Group::CharacterTopic, 3, "个性表现", {360, 1320, 1095, 180}, true},
    {"Option9", Group::WomensTalk, 1, "A型血", {120, 960, 1000, 255}, true},
    {"Option10", Group::WomensTalk, 2, "B型血", {1560, 960, 1000, 255}, true},
    {"Option11", Group::WomensTalk, 3, "AB型血", {3000, 960, 1335, 255}, true},
    {"Option12", Group::WomensTalk, 4, "O型血", {4560, 960, 975, 255}, false},
    {"Option17", Group::WomensCouple, 1, "A型血", {120, 2280, 1000, 255}, true},
    {"Option18", Group::WomensCouple, 2, "B型血", {1560, 2280, 1000, 255}, true},
    {"Option19", Group::WomensCouple, 3, "AB型血", {3000, 2280, 1335, 255}, true},
    {"Option20", Group::WomensCouple, 4, "O型血", {4560, 2280, 1000, 255}, true},
};

// Both women's-test groups share the frtes page.
bool isWomensTest(Group group)
{
    return group == Group::WomensTalk || group == Group::WomensCouple;
}

// The weakness lists' heights, A, B, AB, O.
constexpr float FlawHeights[] = {1400, 1700, 1400, 1400};

// Question 1's placements of msgpic, his type A, B, AB, O.
const messages::MsgpicPlace PicturePlaces[] = {
    {std::nullopt, std::nullopt}, {700, 3400}, {1000, 3300}, {std::nullopt, std::nullopt}};

// Option2's placements of msgmid2 by stored type.
const messages::Msgmid2Place TraitPlaces[] = {
    {700, 700, std::nullopt}, {300, 1600, std::nullopt}, {300, 1800, 2120}, {300, 1800, 2120}};

} // namespace

// Builds every control once, hidden pages included, and wires their events. Nothing here reads the
// stored type, so the tab texts stay as designed until bloodoption runs from Form_Load, chooseType
// or a move over the tab bar.
Bla::Bla(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // The chooser, in xpgroupbox2: Ra_Click ... Ro_Click choose types 1 to 4.
    const char* buttons[] = {"Ra", "Rb", "Rab", "Ro"};
    // Button i chooses type i + 1 and sits 480 below the one before: i = 2 chooses type 3 at 480 +
    // 960 = 1440.
    for (int i = 0; i < 4; ++i) {
        typeButtons[std::size_t(i)] = designkit::pushButton(
            groupBox,
            {buttons[i], {360, 480.0f + 480.0f * float(i), 855, 255}, bla_texts::typeName(i + 1)});
        // i is captured by value, so each lambda keeps its own type.
        connect(typeButtons[std::size_t(i)], &Control::Click, this,
                [this, i] { chooseType(i + 1); });
    }
    // Both stay empty until the menu brings their pictures.
    Image3 = designkit::image(groupBox, {"Image3", {240, 3240, 735, 615}});
    im = designkit::image(groupBox, {"im", {1800, 360, 5535, 3735}});

    // The panel, in the chooser's place.
    xpgroupbox1 = contentBox(QStringLiteral("xpgroupbox1"), bla_texts::typeName(1));
    // The panel starts hidden; chooseType shows it and hides the chooser.
    xpgroupbox1->hide();
    Frame8 = designkit::frame(
        xpgroupbox1,
        {.name = "Frame8", .place = {240, 240, 1335, 3975}, .back = colors::LightGrey});
    // Member pointers let one loop create the five tabs; the assignment through this->*member
    // stores each in its named field.
    const struct {
        xpradiobutton* Bla::*member;
        designkit::OptionRow row;
    } tabs[] = {
        {&Bla::xpradiobutton1,
         {"xpradiobutton1", {120, 240, 1005, 255}, "性格", colors::LightGrey, colors::Black}},
        {&Bla::xpradiobutton2,
         {"xpradiobutton2", {120, 720, 1005, 255}, "爱情", colors::LightGrey, colors::Black}},
        {&Bla::xpradiobutton4,
         {"xpradiobutton4", {120, 1200, 1005, 255}, "生活", colors::LightGrey, colors::Black}},
        {&Bla::xpradiobutton6,
         {"xpradiobutton6", {120, 1680, 1005, 255}, "测试", colors::LightGrey, colors::Black}},
        {&Bla::xpradiobutton7,
         {"xpradiobutton7", {120, 2160, 975, 255}, "重置", colors::LightGrey, 0x004080}},
    };
    for (const auto& [member, row] : tabs)
        this->*member = designkit::option(Frame8, row);
    Image2 = designkit::image(Frame8, {"Image2", {240, 3240, 480, 480}, pictures::BloodDrop});

    Frame9 = designkit::frame(
        xpgroupbox1,
        {.name = "Frame9", .place = {1550, 245, 6015, 3975}, .back = colors::LightGrey});
    // frini is the page the panel opens on; chooseType and backToChooser show it again through
    // showContent.
    frini = designkit::frame(Frame9, {.name = "frini",
                                      .place = {120, 120, 5295, 1815},
                                      .border = false,
                                      .back = colors::LightGrey});
    // The white copy lies under the dark one, 10 twips lower, as its shadow.
    label2 = designkit::label(frini, {.name = "label2",
                                      .place = {250, 250, 4575, 1215},
                                      .caption = bla_texts::summary(1),
                                      .fore = colors::HighlightText,
                                      .transparent = true});
    Label1 = designkit::label(frini, {.name = "Label1",
                                      .place = {250, 240, 4575, 1215},
                                      .caption = bla_texts::summary(1),
                                      .transparent = true});

    frcha = designkit::frame(Frame9, {.name = "frcha",
                                      .place = {120, 120, 5775, 3735},
                                      .caption = "A型性格",
                                      .back = colors::LightGrey,
                                      .visible = false});
    Frame11 = designkit::frame(frcha, {.name = "Frame11",
                                       .place = {2640, 120, 3015, 3495},
                                       .border = false,
                                       .back = colors::LightGrey});
    Textab1 = designkit::textBox(Frame11, {.name = "Textab1",
                                           .place = {240, 120, 2775, 3375},
                                           .text = bla_texts::designSketch(),
                                           .back = colors::LightGrey});

    frlov = designkit::frame(Frame9, {.name = "frlov",
                                      .place = {120, 120, 5775, 3735},
                                      .caption = "A型爱情观",
                                      .back = colors::LightGrey,
                                      .visible = false});
    // love and life each hold a viewport, a scrolled content frame, its text and a bar;
    // bloodoption later gives content and text the stored type's height.
    love = makeScrollPanel(frlov, {"pi", {240, 240, 5325, 1980}}, {"pp1", {0, 0, 5010, 1980}},
                           {"La1", {0, 0, 5010, 1980}}, {"VScroll1", {5040, 0, 255, 1935}});
    // ROButton8 and Frame12 share the top 2400, so the analysis takes the button's place when it
    // opens.
    ROButton8 = designkit::pushButton(frlov, {"ROButton8", {600, 2400, 1455, 255}, "查看感情分析"});
    Frame12 = designkit::frame(frlov, {.name = "Frame12",
                                       .place = {120, 2400, 5535, 1215},
                                       .border = false,
                                       .back = colors::LightGrey,
                                       .visible = false});
    Text1 = designkit::textBox(
        Frame12, {.name = "Text1", .place = {120, 0, 5325, 1215}, .back = colors::LightGrey});

    frliv = designkit::frame(Frame9, {.name = "frliv",
                                      .place = {120, 120, 5775, 3735},
                                      .caption = "A型血生活观",
                                      .back = colors::LightGrey,
                                      .visible = false});
    life = makeScrollPanel(frliv, {"Picture1", {120, 240, 3045, 3420}}, {"pp2", {0, 0, 2730, 3420}},
                           {"La2", {0, 0, 2730, 3420}}, {"VScroll2", {2760, 0, 255, 3375}});
    for (ScrollPanel* panel : {&love, &life}) {
        // The texts hear the pointer: moving over them closes the panels.
        panel->viewport->setBorder(true);
        panel->content->setEnabled(true);
        for (auto* box : {panel->viewport, panel->content})
            box->setBackColor(colors::Peach);
        panel->text->setBackColor(colors::Peach);
    }
    love.text->setForeColor(colors::DarkGrey);
    // Frame13 holds the life page's quiz: three headings and the twelve LifeView, MoneyView and
    // Flaws options the loop below puts in it.
    Frame13 = designkit::frame(frliv, {.name = "Frame13",
                                       .place = {3240, 240, 2415, 3375},
                                       .caption = "测试",
                                       .back = colors::LightGrey});
    const struct {
        Label* Bla::*member;
        designkit::LabelRow row;
    } headings[] = {
        {&Bla::Label4,
         {"Label4", {120, 240, 1215, 255}, "1. 生活观", colors::WindowText, colors::LightGrey}},
        {&Bla::Label3,
         {"Label3", {120, 1200, 1215, 255}, "2. 金钱观", colors::WindowText, colors::LightGrey}},
        {&Bla::Label5,
         {"Label5",
          {120, 2280, 1575, 255},
          "3. 可能有的缺点",
          colors::WindowText,
          colors::LightGrey}},
    };
    for (const auto& [member, row] : headings)
        this->*member = designkit::label(Frame13, row);

    // The women's test page; it receives the eight WomensTalk and WomensCouple options.
    frtes = designkit::frame(Frame9, {.name = "frtes",
                                      .place = {120, 120, 5775, 3735},
                                      .caption = "||女性测试||请客观对待测试结果||",
                                      .fore = colors::Grey,
                                      .back = colors::LightGrey,
                                      .visible = false});
    Labelab2 = designkit::label(
        frtes, {"Labelab2",
                {120, 360, 5415, 375},
                "1.不同血型的男人，会有对爱情的不同表现方式。现在就依血型来剖析一下男  "
                "人谈恋爱的口才。你的他血型是：",
                std::nullopt,
                colors::LightGrey});
    Labelab4 = designkit::label(
        frtes,
        {"Labelab4",
         {120, 1560, 5415, 495},
         "2.看看血型分析理论对你和他的组合有什么见解（选择他的血型，详细请参考血型组合分析）：",
         std::nullopt,
         colors::LightGrey});

    // oa_Click ... oeo_Click, Option1_Click ... Option3_Click, Option9_Click
    // ... Option12_Click, Option17_Click ... Option20_Click: one handler.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionRow& row = Options[i];
        // CharacterTopic options go on the character page, both women's-test groups on frtes, and
        // the three quiz groups on the life page's Frame13.
        QWidget* box = row.group == Group::CharacterTopic ? static_cast<QWidget*>(frcha)
                       : isWomensTest(row.group)          ? static_cast<QWidget*>(frtes)
                                                          : static_cast<QWidget*>(Frame13);
        options[i] = designkit::optionButton(
            box, {row.name, row.place, row.caption, colors::WindowText, colors::LightGrey});
        // The index is captured, not the row; option_Click looks the row up again in Options.
        connect(options[i], &Control::Click, this, [this, i] { option_Click(int(i)); });
        if (row.closesPanels)
            closeMenusOnHover(options[i]);
    }

    // xpradiobutton1_Click ... xpradiobutton7_Click: the tabs.
    connect(xpradiobutton1, &Control::Click, this, [this] {
        // The character page needs no refit, since bloodoption already set its text; reset clears
        // the answers and closes the emotion analysis.
        showContent(frcha);
        reset();
    });
    // The love and life tabs refit their bar before showing the page; see fitTab.
    connect(xpradiobutton2, &Control::Click, this, [this] { fitTab(love, frlov); });
    connect(xpradiobutton4, &Control::Click, this, [this] { fitTab(life, frliv); });
    connect(xpradiobutton6, &Control::Click, this, &Bla::testTab);
    connect(xpradiobutton7, &Control::Click, this, &Bla::resetTab);
    // ROButton8_Click: the emotion analysis opens until the next reset.
    connect(ROButton8, &Control::Click, this, [this] {
        Frame12->show();
        ROButton8->hide();
    });
    // VScroll1_ScrollChange, VScroll2_ScrollChange: no menuhide.
    connect(love.bar, &VScroll::ScrollChange, this, [this] { love.ScrollToValue(); });
    connect(life.bar, &VScroll::ScrollChange, this, [this] { life.ScrollToValue(); });
    // VScroll2_GotFocus: only the life text's bar closes the panels, and only
    // as it takes the focus.
    connect(life.bar, &VScroll::GotFocus, this, &Bla::menuhide);
    // Frame8_MouseMove: only over the tab bar's own background.
    connect(Frame8, &Control::MouseMove, this, [this](int, int, float, float) {
        menuhide();
        bloodoption();
    });

    // HoverCloseMenus; xpgroupbox2 is the content box, which closes them already.
    for (Control* hover : std::initializer_list<Control*>{
             Frame9,         Frame11,        Frame13,        im,
             Label1,         Label3,         Label4,         Labelab2,
             Labelab4,       love.text,      life.text,      Text1,
             Textab1,        ROButton8,      xpgroupbox1,    xpradiobutton1,
             xpradiobutton2, xpradiobutton4, xpradiobutton6, xpradiobutton7})
        closeMenusOnHover(hover);
}

// Searches the option table by name; the first match wins, and an unknown name yields nullptr.
OptionButton* Bla::option(const QString& name) const
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (name == QLatin1String(Options[i].name))
            return options[i];
    }
    return nullptr;
}

// Fills the tabs from the stored type, then applies the skin; with statefiles::NoType stored,
// bloodoption has already hidden the window by the time the skin is applied.
void Bla::Form_Load()
{
    bloodoption();
    ApplySkin();
}

void Bla::bloodoption()
{
    // The type is read fresh at each call; chooseType, afterOpenedFromMenu and the missing-file
    // path below rewrite the file between calls.
    const std::optional<int> stored = statefiles::readStoredType(registry().folder());
    if (!stored) {
        // Lost or damaged: type A from now on, if the file can be written.
        // The notice is only made ready, never shown: this runs at every
        // start and on every move over the tab bar, and a notice there would
        // come back for as long as the file cannot be written.
        messages::fillMsgUnlessShown(registry(),
                                     QStringLiteral("数据丢失，未载入完整。正在进行初始化……"),
                                     {480, 360, std::nullopt});
        // Returns without touching the texts, so the tabs keep what they showed; the next call
        // finds type 1 if this write succeeded.
        statefiles::writeStoredType(registry().folder(), 1);
        return;
    }
    const int type = *stored;
    // NoType leaves for the main window and fills nothing; characterTopic goes further and
    // releases the whole window.
    if (type == statefiles::NoType) {
        Hide();
        showMainWindow();
        return;
    }
    // Each page takes its caption and text from the type, and love and life also take a height.
    // Content and text get the same height, so the scroll range fits the text.
    const bloodprofiles_texts::Frames& frames = bloodprofiles_texts::frames(type);
    frcha->setCaption(frames.character);
    Textab1->setText(bloodprofiles_texts::characterText(type));
    frlov->setCaption(frames.love);
    love.content->setHeight(float(frames.loveHeight));
    love.text->setHeight(float(frames.loveHeight));
    love.text->setText(bloodprofiles_texts::loveText(type));
    Text1->setText(bloodprofiles_texts::emotionText(type));
    frliv->setCaption(frames.life);
    life.content->setHeight(float(frames.lifeHeight));
    life.text->setHeight(float(frames.lifeHeight));
    life.text->setText(bloodprofiles_texts::lifeText(type));
}

// Clears the transient state: all options unchecked, the emotion analysis folded back behind
// ROButton8, and both bars at 1. It neither rereads the type nor changes the page.
void Bla::reset()
{
    for (OptionButton* option : options)
        option->setValue(false);
    Frame12->hide();
    ROButton8->show();
    love.bar->setScrollValue(1);
    life.bar->setScrollValue(1);
}

// A full return: clear, refill the tabs from the stored type, then show the chooser with no tab
// checked.
void Bla::ResetStep()
{
    reset();
    bloodoption();
    backToChooser();
}

// Leaves for the main window, then resets the hidden window so that its next showing starts at the
// chooser.
void Bla::xpcmdbutton1_Click()
{
    showMainWindow();
    Hide();
    reset();
    backToChooser();
}

// The reverse of chooseType's swap: panel hidden, chooser shown, start page restored and all five
// tabs unchecked.
void Bla::backToChooser()
{
    xpgroupbox1->hide();
    groupBox->show();
    showContent(frini);
    for (xpradiobutton* tab :
         {xpradiobutton1, xpradiobutton2, xpradiobutton4, xpradiobutton6, xpradiobutton7})
        tab->setValue(false);
}

void Bla::beforeOpenedFromMenu()
{
    // A missing picture leaves the image as it was; the window opens anyway.
    const ProgramFolder& folder = registry().folder();
    LoadPictureFile(folder.path(pictures::Heart), *Image3);
    LoadPictureFile(folder.path(pictures::Flower), *im);
}

// Every opening from the menu stores type 1, whatever was chosen before; the write's result is not
// checked.
void Bla::afterOpenedFromMenu()
{
    statefiles::writeStoredType(registry().folder(), 1);
}

void Bla::chooseType(int type)
{
    // resetTab leaves its own tab checked when it returns to the chooser; the mark is cleared here
    // as the panel opens again.
    xpradiobutton7->setValue(false);
    groupBox->hide();
    showContent(frini);
    xpgroupbox1->show();
    Label1->setCaption(bla_texts::summary(type));
    label2->setCaption(bla_texts::summary(type));
    xpgroupbox1->setCaption(bla_texts::typeName(type));
    // A file that cannot be written leaves the stored type, and the tabs'
    // texts, as they were. Once stored, the tabs follow the new type at once,
    // so a tab chosen without crossing the tab bar shows the chosen type.
    if (statefiles::writeStoredType(registry().folder(), type))
        bloodoption();
}

// Exactly one of the five pages is visible afterwards; a frame outside the list hides all five.
void Bla::showContent(Frame* shown)
{
    for (Frame* frame : {frini, frcha, frlov, frliv, frtes})
        frame->setVisible(frame == shown);
}

// Shared by the love and life tabs: fit the bar, switch page, then reset, which puts both bars
// back to 1 after the fit.
void Bla::fitTab(ScrollPanel& panel, Frame* shown)
{
    // The heights are those the stored type brought; only the bar is fitted.
    panel.FitScrollBarToContent();
    showContent(shown);
    reset();
}

// A lost file stops here with a notice and a reset, and the page stays as it was; with NoType
// stored, frtes still opens, with the heading as it last was.
void Bla::testTab()
{
    const std::optional<int> stored = statefiles::readStoredType(registry().folder());
    if (!stored) {
        messages::showInMsg(registry(), DataLost, {480, 1360, std::nullopt});
        reset();
        return;
    }
    if (*stored != statefiles::NoType)
        Labelab4->setCaption(bla_texts::testHeading(*stored));
    showContent(frtes);
}

// Returns to the chooser without backToChooser's cleanup: the page and the tab marks stay as they
// are, and the tabs are refilled from the stored type.
void Bla::resetTab()
{
    xpgroupbox1->hide();
    groupBox->show();
    reset();
    bloodoption();
}

void Bla::option_Click(int index)
{
    // index is the Options row that the constructor's loop bound to the clicked button.
    const OptionRow& row = Options[index];
    const QString name = QString::fromLatin1(row.name);
    switch (row.group) {
    case Group::LifeView:
        messages::showInMsgmid2(registry(), bloodanswers_texts::answer(name),
                                {550, 1000, std::nullopt});
        break;
    case Group::MoneyView:
        messages::showInMsg(registry(), bloodanswers_texts::answer(name), {480, 330, 3500});
        break;
    // For example, oeb is numbered 2, so its list opens with FlawHeights[1] = 1700.
    case Group::Flaws:
        // The weakness lists stay open while the user reads on.
        messages::showInMsgmid2(registry(), bloodanswers_texts::answer(name),
                                {std::nullopt, FlawHeights[row.number - 1], std::nullopt},
                                messages::Showing::Modeless);
        break;
    // The last three groups pass the row's number within its group, not the table index.
    case Group::CharacterTopic:
        characterTopic(row.number);
        break;
    case Group::WomensTalk:
        womensTestPicture(row.number);
        break;
    case Group::WomensCouple:
        womensTestCouple(row.number);
        break;
    }
}

// Topic 1 uses msgmid2's default placement, topic 2 uses TraitPlaces[type - 1], and topic 3 uses
// the msg box. For example, stored type 3 with topic 2 gives {300, 1800, 2120}.
void Bla::characterTopic(int topic)
{
    const std::optional<int> stored = statefiles::readStoredType(registry().folder());
    if (!stored) {
        // The panel is only reached through a type button, which writes the
        // file; one lost since is told as the women's test tells it.
        messages::showInMsg(registry(), QStringLiteral("数据丢失，未载入完整。"),
                            {480, 1000, std::nullopt});
        return;
    }
    const int type = *stored;
    // A NoType found while the panel is open closes and drops the whole window, not just the page.
    if (type == statefiles::NoType) {
        closeForUnknownType();
        return;
    }
    const QString text = bloodanswers_texts::characterTopic(topic, type);
    if (topic == 1)
        messages::showInMsgmid2(registry(), text);
    else if (topic == 2)
        messages::showInMsgmid2(registry(), text, TraitPlaces[type - 1]);
    else
        messages::showInMsg(registry(), text, {480, std::nullopt, std::nullopt});
}

// The deletion is deferred by deleteLater to the event loop, so the click handler that called this
// finishes on a live object.
void Bla::closeForUnknownType()
{
    showMainWindow();
    // Gone for good: the next menu entry 7 builds the window from its design.
    registry().release(objectName());
    Hide();
    deleteLater();
}

// his is the WomensTalk number, 1 to 4. For example, his = 2 picks LoveTalk[1] and
// PicturePlaces[1] = {700, 3400], while 1 and 4 leave both placements unset. If showInMsgpic
// returns false, the lost-data notice appears in place of the picture.
void Bla::womensTestPicture(int his)
{
    const QString file = registry().folder().path(pictures::LoveTalk[his - 1]);
    if (!messages::showInMsgpic(registry(), file, PicturePlaces[his - 1]))
        messages::showInMsg(registry(), QStringLiteral("数据丢失！"), {480, 1360, std::nullopt});
}

// Only his type comes from the button; hers is the stored type, so the answer follows the type
// chosen in the chooser. With NoType stored, nothing is shown.
void Bla::womensTestCouple(int his)
{
    const std::optional<int> stored = statefiles::readStoredType(registry().folder());
    if (!stored) {
        messages::showInMsg(registry(), QStringLiteral("数据丢失，未载入完整。"),
                            {480, 1000, std::nullopt});
        return;
    }
    if (const int her = *stored; her != statefiles::NoType)
        messages::showInMsgmid2(registry(), bloodanswers_texts::coupleText(her, his),
                                {600, 1000, std::nullopt});
}
