/*
 * Builds the Jung personality questionnaire window on the shared QuestionnaireWindow base, with
 * its own placement and the ftest questionnaire setup. The constructor makes the question number
 * and text labels in Frame8 and three radio buttons captioned 是, 否 and 不定 in groupBox, then hands
 * them to attachQuestion. showTexts puts one question's text in lcont, and resultText passes the
 * stored answers to the orientation scoring.
 */
#include "personality/ftest.h"

#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "personality/ftest_texts.h"
#include "personality/ftestscoring.h"
#include "personality/questionnairesetups.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace {

const QuestionnaireWindow::Layout Placement{
    .ifl = {120, 240, 1320, 3945},
    .frame8 = {1800, 360, 5775, 735},
    .frame8Back = colors::ActiveTitleBarText,
    .frame8Caption = QStringLiteral("|荣格性格理论测试|共50题|测试您的性格属于外倾型还是内倾型|"),
    .label3 = {1560, 3000, 5655, 975},
    .label3Fore = colors::InactiveBorder,
    .label3Caption =
        QStringLiteral("    要求：如果问题内容适合于你的情况，就记“是”；如果不适合记“否”，"
                       "如果介于合适与不合适之间的就记“不定”，应尽快回答，"
                       "选择时应依据自己是这样做的，而不应依据应该这样做。"),
    .faces = {{2760, 2160, 735, 285}, {3600, 2160, 735, 285}, {4440, 2160, 735, 285}},
};

} // namespace

Ftest::Ftest(WindowRegistry& registry)
    : QuestionnaireWindow(registry, WindowDesign, personality::ftestQuestionnaire(), Placement)
{
    lnum = questionLabel(Frame8, QStringLiteral("lnum"), QStringLiteral("1"), {240, 300, 255, 375},
                         fonts::designFont(fonts::Song, 10.5));
    lcont = questionLabel(Frame8, QStringLiteral("lcont"), QStringLiteral(" "),
                          {480, 300, 5055, 375}, fonts::designFont(fonts::Song, 9));
    xpradiobutton1 = option(groupBox, QStringLiteral("xpradiobutton1"), QStringLiteral("是"),
                            {2640, 1560, 855, 255});
    xpradiobutton2 = option(groupBox, QStringLiteral("xpradiobutton2"), QStringLiteral("否"),
                            {3600, 1560, 975, 255});
    xpradiobutton3 = option(groupBox, QStringLiteral("xpradiobutton3"), QStringLiteral("不定"),
                            {4560, 1560, 975, 255});
    attachQuestion(lnum, {xpradiobutton1, xpradiobutton2, xpradiobutton3});
    // Both the question text and Label1 are registered with closeMenusOnHover, while the
    // self-image window registers Label3.
    closeMenusOnHover(lcont);
    closeMenusOnHover(Label1);
}

void Ftest::showTexts(int question)
{
    // Numbers outside 1 to QuestionCount leave the previous text showing. Only lcont changes here,
    // because the three option captions are fixed when the buttons are made.
    if (question >= 1 && question <= ftest_texts::QuestionCount)
        lcont->setCaption(ftest_texts::question(question));
}

QString Ftest::resultText(std::span<const int> answers) const
{
    return personality::orientationResult(answers);
}
