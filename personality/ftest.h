#pragma once

#include "personality/questionnairewindow.h"

// The introversion/extraversion questionnaire: 50 questions answered 是, 否 or
// 不定, scored into the extraversion index and a personality type.
class Ftest : public QuestionnaireWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"ftest");

    explicit Ftest(WindowRegistry& registry);

    Label* lnum;
    Label* lcont;
    xpradiobutton* xpradiobutton1;
    xpradiobutton* xpradiobutton2;
    xpradiobutton* xpradiobutton3;

protected:
    // content: the question's text in lcont.
    void showTexts(int question) override;
    // The index line, footnote and note that seewhat puts into msgmid.
    QString resultText(std::span<const int> answers) const override;
};
