/*
 * Lays out the blood-type theory page: its article in a scrolled viewer, with panels set to close
 * on scrolling or on the text, and the reset run before hiding on the way back.
 */
#include "bloodtype/blbase.h"

#include "bloodtype/blbase_texts.h"

namespace bloodtype {

const TheoryPage::Design& blbasePage()
{
    // Built once, on the first call.
    static const TheoryPage::Design design{
        .window = BlbaseWindow,
        .viewport = {QStringLiteral("Picture1a"), {240, 200, 7275, 4040}},
        .content = {QStringLiteral("pp2a"), {0, 0, 6915, 4020}},
        .text = {QStringLiteral("la2a"), {0, 0, 6855, 3960}},
        .bar = {QStringLiteral("VScroll2a"), {6960, 0, 255, 4005}},
        .contentHeight = 11500,
        .article = &blbase_texts::article,
        .scrollClosesPanels = true,
        .textClosesPanels = true,
        .back = TheoryPage::BackOrder::ResetBeforeHide,
    };
    return design;
}

} // namespace bloodtype
