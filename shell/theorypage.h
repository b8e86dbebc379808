#pragma once

#include "shell/scrollpanel.h"
#include "shell/topicwindow.h"

// A theory page: one long article, built once at load and read in a scrolled
// viewer inside the group box. The pages differ only in what their design row
// says; every way out puts the bar back at 1, not 0, so the page opens again a
// hundredth of the way down.
class TheoryPage : public TopicWindow {
    Q_OBJECT

public:
    // Where the back button puts the bar back at 1: after the page is hidden,
    // or between showing the main window and hiding the page.
    enum class BackOrder { ResetAfterHide, ResetBeforeHide };

    struct Design {
        const TopicWindow::Design& window;
        // The viewer's controls by their design names and places: the viewport
        // in the group box, content and bar in the viewport, text in the content.
        designkit::Named viewport;
        designkit::Named content;
        designkit::Named text;
        designkit::Named bar;
        float contentHeight; // twips, the text's and the content's at load
        QString (*article)();
        bool scrollClosesPanels; // the bar's change runs menuhide first
        bool textClosesPanels;   // moving over the text runs menuhide
        BackOrder back;
    };

    TheoryPage(WindowRegistry& registry, const Design& design);

    const Design& design() const { return design_; }
    ScrollPanel viewer;

protected:
    void Form_Load() override;
    void ResetStep() override;
    void xpcmdbutton1_Click() override;

private:
    void ScrollChange();

    const Design& design_;
};
