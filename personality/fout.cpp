/*
 * Builds the self-image questionnaire window on the shared QuestionnaireWindow base, with this
 * window's placement and the fout questionnaire setup. The constructor makes the question number
 * and text labels and five radio buttons in Frame8, then hands them to attachQuestion. showTexts
 * later fills the captions for one question, and resultText passes the stored answers to the image
 * scoring.
 */
#include "personality/fout.h"

#include <utility>

#include "controls/xpradiobutton.h"
#include "personality/fout_texts.h"
#include "personality/foutscoring.h"
#include "personality/questionnairesetups.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace {

const QuestionnaireWindow::Layout Placement{
    .ifl = {120, 360, 1320, 3945},
    .frame8 = {1200, 360, 5655, 2655},
    .frame8Back = colors::White,
    .frame8Caption = QStringLiteral("|自我形象定位测试|共16题|"),
    .label3 = {1200, 3240, 5775, 735},
    .label3Fore = colors::DarkGrey,
    .label3Caption = QStringLiteral("    将形象类型分为自然型、优雅型、高尚型、浪漫型、戏剧型五类，"
                                    "测测你可定位于哪一类，有什么特点，有什么需要注意的地方。"
                                    "本测试主要对女性(男性不妨测试一下您的欣赏取向)。\r\n"),
    .faces = {{240, 960, 735, 285}, {240, 1560, 735, 285}, {240, 2160, 735, 285}},
};

} // namespace

Fout::Fout(WindowRegistry& registry)
    : QuestionnaireWindow(registry, WindowDesign, personality::foutQuestionnaire(), Placement)
{
    lnumn = questionLabel(Frame8, QStringLiteral("lnumn"), QStringLiteral("1"),
                          {120, 315, 255, 330}, fonts::designFont(fonts::Song, 10.5));
    lcontn = questionLabel(Frame8, QStringLiteral("lcontn"), QStringLiteral(" "),
                           {360, 315, 5055, 330}, fonts::designFont(fonts::Song, 9));
    std::vector<xpradiobutton*> options;
    options.reserve(5);
    // The options stack 360 apart from 840: x1 at 840, x5 at 840 + 4 × 360 = 2280.
    for (int i = 0; i < 5; ++i) {
        options.push_back(option(Frame8, QStringLiteral("x%1").arg(i + 1), QString(),
                                 {120, 840.0f + 360.0f * static_cast<float>(i), 5295, 255}));
    }
    x1 = options[0];
    x2 = options[1];
    x3 = options[2];
    x4 = options[3];
    x5 = options[4];
    // The vector is moved into attachQuestion, so x1 to x5 are copied out of it first and options
    // is not used afterwards.
    attachQuestion(lnumn, std::move(options));
    closeMenusOnHover(Label3);
}

void Fout::showTexts(int question)
{
    // Out-of-range numbers return early and leave the previous captions showing.
    if (question < 1 || question > fout_texts::QuestionCount)
        return;
    const fout_texts::Question& texts = fout_texts::question(question);
    lcontn->setCaption(texts.text);
    xpradiobutton* options[] = {x1, x2, x3, x4, x5};
    for (std::size_t i = 0; i < 5; ++i)
        options[i]->setCaption(texts.options[i]);
}

QString Fout::resultText(std::span<const int> answers) const
{
    return personality::imageResult(answers);
}
