#include "colour/cobase.h"

#include "colour/cobase_texts.h"

namespace colour {

const TheoryPage::Design& cobasePage()
{
    static const TheoryPage::Design design{
        QStringLiteral("cobase"),
        {QStringLiteral("Picture1a"), {105, 200, 7515, 4040}},
        {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        15000,
        &cobase_texts::article,
        true,
        true,
        TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace colour
