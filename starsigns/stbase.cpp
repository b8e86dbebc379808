#include "starsigns/stbase.h"

#include "starsigns/stbase_texts.h"

namespace starsigns {

const TheoryPage::Design& stbasePage()
{
    static const TheoryPage::Design design{
        QStringLiteral("stbase"),
        {QStringLiteral("Picture1a"), {105, 200, 7515, 4040}},
        {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        80000,
        &stbase_texts::article,
        true,
        true,
        TheoryPage::BackOrder::ResetBeforeHide,
    };
    return design;
}

} // namespace starsigns
