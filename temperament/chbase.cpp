/*
 * Builds, once and on first use, the design of the temperament theory page: the article in a label
 * inside a scrolled viewport, with a vertical bar at its right.
 */
#include "temperament/chbase.h"

#include "temperament/chbase_texts.h"

namespace temperament {

const TheoryPage::Design& chbasePage()
{
    // Scrolling and clicks on the text both close open panels, and back resets the page after
    // hiding it.
    static const TheoryPage::Design design{
        .window = ChbaseWindow,
        .viewport = {QStringLiteral("Picture1"), {225, 200, 7275, 4040}},
        .content = {QStringLiteral("pp2"), {0, 0, 6915, 4020}},
        .text = {QStringLiteral("La2"), {0, 0, 6855, 3960}},
        .bar = {QStringLiteral("VScroll2"), {7005, 0, 255, 4005}},
        .contentHeight = 50000,
        .article = &chbase_texts::article,
        .scrollClosesPanels = true,
        .textClosesPanels = true,
        .back = TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace temperament
