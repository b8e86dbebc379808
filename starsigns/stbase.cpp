#include "starsigns/stbase.h"

#include "starsigns/stbase_texts.h"

namespace starsigns {

const TheoryPage::Design& stbasePage()
{
    static const TheoryPage::Design design{
        .window = StbaseWindow,
        .viewport = {QStringLiteral("Picture1a"), {105, 200, 7515, 4040}},
        .content = {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        .text = {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        .bar = {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        .contentHeight = 80000,
        .article = &stbase_texts::article,
        .scrollClosesPanels = true,
        .textClosesPanels = true,
        .back = TheoryPage::BackOrder::ResetBeforeHide,
    };
    return design;
}

} // namespace starsigns
