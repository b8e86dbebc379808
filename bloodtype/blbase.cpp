#include "bloodtype/blbase.h"

#include "bloodtype/blbase_texts.h"

namespace bloodtype {

const TheoryPage::Design& blbasePage()
{
    static const TheoryPage::Design design{
        QStringLiteral("blbase"),
        {QStringLiteral("Picture1a"), {240, 200, 7275, 4040}},
        {QStringLiteral("pp2a"), {0, 0, 6915, 4020}},
        {QStringLiteral("la2a"), {0, 0, 6855, 3960}},
        {QStringLiteral("VScroll2a"), {6960, 0, 255, 4005}},
        11500,
        &blbase_texts::article,
        true,
        true,
        TheoryPage::BackOrder::ResetBeforeHide,
    };
    return design;
}

} // namespace bloodtype
