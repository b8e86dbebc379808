#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "questionnaires/presslook.h"
#include "questionnaires/questionnaire.h"
#include "shell/designkit.h"
#include "shell/topicwindow.h"

class Frame;
class Image;
class Label;
class xpradiobutton;

// What the two personality questionnaires (ftest, fout) share: one question at
// a time in Frame8, the previous, next and Finish buttons with their press
// looks, the Finish label and its inert twin, the notices, the result in
// msgmid, and the reset with every way out. Each window gives its places and
// captions as data, builds its own number and text labels and options, and
// says how a question's texts show and how the answers are scored.
class QuestionnaireWindow : public TopicWindow {
    Q_OBJECT

public:
    using Place = designkit::Place;
    // The window's own design of the shared controls, all in the group box.
    struct Layout {
        Place ifl;
        Place frame8;
        std::uint32_t frame8Back;
        QString frame8Caption;
        Place label3;
        std::uint32_t label3Fore;
        QString label3Caption;
        // The button faces of previous, next and Finish; each caption sits
        // 120 twips in and 60 down.
        Place faces[3];
    };

    Image* ifl;
    Frame* Frame8;
    Image* Imlast;
    Label* Llast;
    Image* Imnext;
    Label* Lnext;
    Image* Image2;
    Label* Label1; // the inert " 完成"
    Label* label2; // the clickable " 完成", in the same place
    Image* Imnumdown;
    Image* Imnum1;
    Label* Label3;

protected:
    QuestionnaireWindow(WindowRegistry& registry, const Design& design,
                        const questionnaires::QuestionnaireSetup& setup, const Layout& layout);

    // The opaque white labels of the question's number and text.
    static Label* questionLabel(QWidget* parent, const QString& name, const QString& caption,
                                const Place& place, const QFont& font);
    // An answer option on white.
    static xpradiobutton* option(QWidget* parent, const QString& name, const QString& caption,
                                 const Place& place);

    // Hands over the window's question number label and its options, top (or
    // left) first, once they are built.
    void attachQuestion(Label* number, std::vector<xpradiobutton*> options);

    // Puts the texts of a question in place (content in ftest, contentn in fout).
    virtual void showTexts(int question) = 0;
    // The result text of a whole set of answers, question 1 first.
    virtual QString resultText(std::span<const int> answers) const = 0;

    void Form_Load() override;
    // Answers gone, question 1, Finish back to its inert twin.
    void ResetStep() override;

    // The stepping, named delout, lastl, nextl, seewhat in ftest and deloutn,
    // lastn, nextn, seewhatn in fout.
    void startAgain();
    void stepBack();
    void stepOn();
    // Builds the result into msgmid and starts again; false, after a notice,
    // when answers were lost and there is no result to show.
    bool score();

private:
    void option_Click(int option);
    void label2_Click();
    void showQuestion(int question);
    void go(const questionnaires::Questionnaire::Step& step);
    void showFinish(bool clickable);

    questionnaires::Questionnaire questionnaire_;
    questionnaires::PressLook pressLook_;
    // The question on screen, which the stepping goes on from.
    int question_ = 1;
    Label* number_ = nullptr;
    std::vector<xpradiobutton*> options_;
};
