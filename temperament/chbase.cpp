#include "temperament/chbase.h"

#include "temperament/chbase_texts.h"

namespace temperament {

const TheoryPage::Design& chbasePage()
{
    static const TheoryPage::Design design{
        QStringLiteral("chbase"),
        {QStringLiteral("Picture1"), {225, 200, 7275, 4040}},
        {QStringLiteral("pp2"), {0, 0, 6915, 4020}},
        {QStringLiteral("La2"), {0, 0, 6855, 3960}},
        {QStringLiteral("VScroll2"), {7005, 0, 255, 4005}},
        50000,
        &chbase_texts::article,
        true,
        true,
        TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace temperament
