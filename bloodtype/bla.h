#pragma once

#include <array>

#include "shell/scrollpanel.h"
#include "shell/topicwindow.h"

class Frame;
class Image;
class Label;
class OptionButton;
class ROButton;
class TextBox;
class xpgroupbox;
class xpradiobutton;

// The four-blood-type window: a chooser of the four types, whose choice is
// stored in config/blopt.dat, and a panel of tabs with that type's summary,
// character, love and life texts, a life quiz, three character topics and a
// women's test. The window keeps no copy of the stored type: every reader
// reads the file again.
class Bla : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"bla");

    explicit Bla(WindowRegistry& registry);

    // The chooser, in the group box xpgroupbox2.
    std::array<ROButton*, 4> typeButtons{}; // Ra, Rb, Rab, Ro
    Image* Image3;
    Image* im;

    // The panel.
    xpgroupbox* xpgroupbox1;
    Frame* Frame8;
    // The tabs 性格, 爱情, 生活, 测试, 重置.
    xpradiobutton* xpradiobutton1;
    xpradiobutton* xpradiobutton2;
    xpradiobutton* xpradiobutton4;
    xpradiobutton* xpradiobutton6;
    xpradiobutton* xpradiobutton7;
    Image* Image2;
    Frame* Frame9;
    Frame* frini;
    Label* Label1;
    Label* label2;
    Frame* frcha;
    Frame* Frame11;
    TextBox* Textab1;
    Frame* frlov;
    ScrollPanel love; // pi, pp1, La1, VScroll1
    ROButton* ROButton8;
    Frame* Frame12;
    TextBox* Text1;
    Frame* frliv;
    ScrollPanel life; // Picture1, pp2, La2, VScroll2
    Frame* Frame13;
    Label* Label4;
    Label* Label3;
    Label* Label5;
    Frame* frtes;
    Label* Labelab2;
    Label* Labelab4;
    // The 23 option buttons in the order reset clears them: oa ... oeo,
    // Option1 ... Option3, Option9 ... Option12, Option17 ... Option20.
    std::array<OptionButton*, 23> options{};
    OptionButton* option(const QString& name) const;

    void bloodoption();
    void reset();

protected:
    void Form_Load() override;
    void ResetStep() override;
    void xpcmdbutton1_Click() override;
    void beforeOpenedFromMenu() override;
    void afterOpenedFromMenu() override;

private:
    void chooseType(int type);
    void showContent(Frame* shown);
    void fitTab(ScrollPanel& panel, Frame* shown);
    void testTab();
    void resetTab();
    void backToChooser();
    void option_Click(int index);
    void characterTopic(int topic);
    void womensTestPicture(int his);
    void womensTestCouple(int his);
    void closeForUnknownType();
};
