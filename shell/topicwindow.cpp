#include "shell/topicwindow.h"

#include "controls/xpcmdbutton.h"
#include "shell/windowregistry.h"

TopicWindow::TopicWindow(WindowRegistry& registry, const Design& design)
    : WindowChrome(registry, {design.name.toString(), QStringLiteral("Image1"),
                              QStringLiteral("退出"), design.reset})
{
    groupBox = contentBox(design.groupBoxName.toString(), design.caption.toString(),
                          design.groupBoxClosesPanels);
    xpcmdbutton1 = bottomButton(QStringLiteral("xpcmdbutton1"), QStringLiteral("返回"), 960);
    connect(xpcmdbutton1, &Control::Click, this, [this] { xpcmdbutton1_Click(); });
}

void TopicWindow::Form_Load()
{
    ApplySkin();
}

void TopicWindow::xpcmdbutton1_Click()
{
    showMainWindow();
    Hide();
    ResetStep();
}
