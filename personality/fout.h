#pragma once

#include "personality/questionnairewindow.h"

// The self-image questionnaire: 16 questions of five options, each option an
// image type, scored into the type chosen most often.
class Fout : public QuestionnaireWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"fout");

    explicit Fout(WindowRegistry& registry);

    Label* lnumn;
    Label* lcontn;
    xpradiobutton* x1;
    xpradiobutton* x2;
    xpradiobutton* x3;
    xpradiobutton* x4;
    xpradiobutton* x5;

protected:
    // contentn: the question in lcontn, its five options as the captions of x1 to x5.
    void showTexts(int question) override;
    // The score line and the type's description that seewhatn puts into msgmid.
    QString resultText(std::span<const int> answers) const override;
};
