#include "shell/theorypage.h"

#include "controls/xpgroupbox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/windowregistry.h"

TheoryPage::TheoryPage(WindowRegistry& registry, const Design& design)
    : TopicWindow(registry, design.window),
      viewer(makeScrollPanel(groupBox, design.viewport, design.content, design.text, design.bar)),
      design_(design)
{
    // VScroll2a_ScrollChange, VScroll2_ScrollChange: named after the page's bar.
    connect(viewer.bar, &VScroll::ScrollChange, this, &TheoryPage::ScrollChange);
    if (design.textClosesPanels) {
        // Only there does the text hear the pointer (la2a_MouseMove); it still
        // takes neither focus nor typing.
        viewer.content->setEnabled(true);
        closeMenusOnHover(viewer.text);
    }
}

void TheoryPage::Form_Load()
{
    ApplySkin();
    // char, f19, f3 ...: the article is built and laid out once, here.
    viewer.text->setText(design_.article());
    viewer.FitScrollBar(design_.contentHeight);
}

void TheoryPage::ResetStep()
{
    // leave
    viewer.bar->setScrollValue(1);
}

void TheoryPage::xpcmdbutton1_Click()
{
    showMainWindow();
    if (design_.back == BackOrder::ResetBeforeHide)
        ResetStep();
    Hide();
    if (design_.back == BackOrder::ResetAfterHide)
        ResetStep();
}

void TheoryPage::ScrollChange()
{
    if (design_.scrollClosesPanels)
        menuhide();
    viewer.ScrollToValue();
}
