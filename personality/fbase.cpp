/*
 * Builds the personality theory page's design once: its window, the named viewport, content, text
 * and scroll-bar rectangles, a 22900-tall content area, its article, and whether scrolling or the
 * text closes open panels.
 */
#include "personality/fbase.h"

#include "personality/fbase_texts.h"

namespace personality {

const TheoryPage::Design& fbasePage()
{
    static const TheoryPage::Design design{
        .window = FbaseWindow,
        .viewport = {QStringLiteral("Picture1a"), {120, 240, 7515, 4040}},
        .content = {QStringLiteral("pp2a"), {0, 0, 7155, 4020}},
        .text = {QStringLiteral("la2a"), {0, 0, 7100, 3960}},
        .bar = {QStringLiteral("VScroll2a"), {7200, 0, 255, 4005}},
        .contentHeight = 22900,
        .article = &fbase_texts::article,
        .scrollClosesPanels = true,
        .textClosesPanels = false,
        .back = TheoryPage::BackOrder::ResetAfterHide,
    };
    return design;
}

} // namespace personality
