#include "personality/fbase.h"

#include "personality/fbase_texts.h"

namespace personality {

const TheoryPage::Design& fbasePage()
{
    static const TheoryPage::Design design{
        QStringLiteral("fbase"),
        {QStringLiteral("Picture1a"), {120, 240, 7515, 4040}},
        {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        22900,
        &fbase_texts::article,
        true,
        false,
        TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace personality
