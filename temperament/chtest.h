#pragma once

#include <array>

#include "questionnaires/presslook.h"
#include "questionnaires/questionnaire.h"
#include "shell/topicwindow.h"

class Image;
class Label;
class PictureBox;
class ROButton;
class VScroll;

// The temperament questionnaire: 60 statements in a list that scrolls with
// the questions, each rated on five rows from 很符合 to 完全不符合. A rating
// is stored the moment it is given, and the counter file names the statement
// to go on from; the window keeps the statement it shows and the row marked
// there, and shows them.
class Chtest : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"chtest");

    explicit Chtest(WindowRegistry& registry);

    Image* imfl;
    PictureBox* pi;
    Label* La;
    VScroll* VScroll1;
    Image* Imnum;
    Label* lnum;
    // The rows top to bottom: Im1 to Im5 and L2, L1, L0, L1de, label2.
    std::array<Image*, 5> marks{};
    std::array<Label*, 5> captions{};
    Image* Imlast;
    Label* Llast;
    Image* Imnext;
    Label* Lnext;
    ROButton* cong;
    ROButton* resta;
    Image* Imcheck;
    Image* Imchecked;
    Image* Imnum1;
    Image* Imnumdown;

protected:
    void Form_Load() override;
    void ResetStep() override;
    void exitStep() override { del(); }

private:
    void row_Click(int row);
    void test();
    void test1();
    void test2();
    void del();
    void finish();
    void cong_Click();
    void resta_Click();
    void VScroll1_ScrollChange();

    void mark(std::optional<int> row);
    void showNumber(int statement);
    void showAnswering(bool answering);

    // A release takes its row's mark away again, the marked row's too.
    void release(int row);

    questionnaires::Questionnaire questionnaire_;
    questionnaires::PressLook pressLook_;
    int statement_ = 1;
    std::optional<int> marked_;
};
