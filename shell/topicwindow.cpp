#include "shell/topicwindow.h"

#include "controls/xpcmdbutton.h"
#include "shell/windowregistry.h"

const std::array<TopicWindow::Design, menu::WindowCount>& TopicWindow::designs()
{
    using R = ResetTiming;
    // Name, group box, caption, reset timing, whether the group box closes the
    // panels.
    static const auto table = std::to_array<Design>({
        {"fbase", "xpgroupbox1", "性格气质概述"},
        {"ftest", "xpgroupbox1", "性格向性测试"},
        {"fout", "xpgroupbox1", "自我形象测试"},
        {"stbase", "xpgroupboxcol", "漫话星象学说", R::AfterChoice, false},
        {"stcha", "xpgroupbox1", "十二星座基本分析"},
        {"sthigh", "xpgroupbox1", "十二星座进阶分析", R::BeforeChoice},
        {"blbase", "xpgroupboxcol", "血型研究概论", R::AfterChoice, false},
        {"bla", "xpgroupbox2", "四种血型性格分析"},
        {"blmix", "xpgroupbox1", "血型组合研究"},
        {"blliv", "xpgroupbox1", "血型与生活"},
        {"chbase", "xpgroupbox1", "气质泛论"},
        {"chtest", "xpfr", "气质测试", R::AfterChoice, false},
        {"cobase", "xpgroupboxcol", "初识色彩分析", R::AfterChoice, false},
        {"cocha", "xpgroupbox1", "色彩与性格"},
        {"colive", "xpgroupbox1", "色彩与生活"},
        {"cowomen", "xpgroupbox1", "|色彩与女性|女性化妆的色彩心理学|", R::Never},
    });
    static_assert(std::tuple_size_v<decltype(table)> == menu::WindowCount,
                  "one design for each window the menu opens");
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
    : WindowChrome(registry,
                   {design.name, QStringLiteral("Image1"), QStringLiteral("退出"), design.reset})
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
