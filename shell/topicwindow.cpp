#include "shell/topicwindow.h"

#include "controls/xpcmdbutton.h"
#include "shell/windowregistry.h"

const QList<TopicWindow::Design>& TopicWindow::designs()
{
    using R = ResetTiming;
    // Name, own menu entry, group box, caption, reset timing, whether the group
    // box closes the panels.
    static const QList<Design> table = {
        {"fbase", 0, "xpgroupbox1", "性格气质概述"},
        {"ftest", 1, "xpgroupbox1", "性格向性测试"},
        {"fout", 2, "xpgroupbox1", "自我形象测试"},
        {"stbase", 3, "xpgroupboxcol", "漫话星象学说", R::AfterChoice, false},
        {"stcha", 4, "xpgroupbox1", "十二星座基本分析"},
        {"sthigh", 5, "xpgroupbox1", "十二星座进阶分析", R::BeforeChoice},
        {"blbase", 6, "xpgroupboxcol", "血型研究概论", R::AfterChoice, false},
        {"bla", 7, "xpgroupbox2", "四种血型性格分析"},
        {"blmix", 8, "xpgroupbox1", "血型组合研究"},
        {"blliv", 9, "xpgroupbox1", "血型与生活"},
        {"chbase", 10, "xpgroupbox1", "气质泛论"},
        {"chtest", 11, "xpfr", "气质测试", R::AfterChoice, false},
        {"cobase", 12, "xpgroupboxcol", "初识色彩分析", R::AfterChoice, false},
        {"cocha", 13, "xpgroupbox1", "色彩与性格"},
        {"colive", 14, "xpgroupbox1", "色彩与生活"},
        {"cowomen", 15, "xpgroupbox1", "|色彩与女性|女性化妆的色彩心理学|", R::Never},
    };
    return table;
}

const TopicWindow::Design* TopicWindow::designOf(const QString& name)
{
    for (const Design& design : designs()) {
        if (design.name == name)
            return &design;
    }
    return nullptr;
}

TopicWindow::TopicWindow(WindowRegistry& registry, const Design& design)
    : WindowChrome(registry, {design.name, QStringLiteral("Image1"), QStringLiteral("退出"),
                              design.ownMenuIndex, design.reset})
{
    groupBox = contentBox(design.groupBoxName, design.caption, design.groupBoxClosesPanels);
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
