#include "colour/cobase.h"

#include "colour/cobase_texts.h"

namespace colour {

const TheoryPage::Design& cobasePage()
{
    static const TheoryPage::Design design{
        .window = CobaseWindow,
        .viewport = {QStringLiteral("Picture1a"), {105, 200, 7515, 4040}},
        .content = {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        .text = {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        .bar = {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        .contentHeight = 15000,
        .article = &cobase_texts::article,
        .scrollClosesPanels = true,
        .textClosesPanels = true,
        .back = TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace colour
