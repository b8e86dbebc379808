#include "shell/menutable.h"

#include <functional>

namespace menu {

const std::array<Entry, EntryCount>& entries()
{
    static const std::array<Entry, EntryCount> table = {{
        {1, QStringLiteral("性格气质概述"), QStringLiteral("fbase"), {}, 120, 2295},
        {1, QStringLiteral("性格向性（测试）"), QStringLiteral("ftest"), {}, 465, 2295},
        {1, QStringLiteral("形象定位（测试）"), QStringLiteral("fout"), {}, 805, 2295},
        {2, QStringLiteral("漫话星象学说"), QStringLiteral("stbase"), {}, 120, 3255},
        {2, QStringLiteral("十二星座基本分析（含42项）"), QStringLiteral("stcha"), {}, 460, 3255},
        {2, QStringLiteral("十二星座进阶分析（>250项）"), QStringLiteral("sthigh"), {}, 805, 3255},
        {3, QStringLiteral("血型研究概论"), QStringLiteral("blbase"), {}, 120, 3135},
        {3, QStringLiteral("四种血型性格分析（含测试）"), QStringLiteral("bla"), {}, 465, 3135},
        {3, QStringLiteral("血型组合研究（含测试及分析）"), QStringLiteral("blmix"), {}, 810, 3135},
        {3, QStringLiteral("血型与生活（测试）"), QStringLiteral("blliv"), {}, 1155, 3135},
        {4, QStringLiteral("气质泛论"), QStringLiteral("chbase"), {}, 120, 2295},
        {4, QStringLiteral("气质（测试）"), QStringLiteral("chtest"), {}, 470, 2295},
        {5, QStringLiteral("初识色彩分析"), QStringLiteral("cobase"), {}, 120, 2450},
        {5, QStringLiteral("色彩与性格（测试）"), QStringLiteral("cocha"), {}, 460, 2445},
        {5, QStringLiteral("色彩与生活（测试）"), QStringLiteral("colive"), {}, 810, 2445},
        {5, QStringLiteral("色彩与女性（测试分析）"), QStringLiteral("cowomen"), {}, 1155, 2445},
        {6, QStringLiteral("Flash播放器"), {}, QStringLiteral("/tools/QuindleF"), 120, 2295},
        {6, QStringLiteral("QuindleMP3播放器"), {}, QStringLiteral("/tools/quindle"), 460, 2295},
    }};
    return table;
}

const std::array<Panel, PanelCount>& panels()
{
    static const std::array<Panel, PanelCount> table = {{
        {QStringLiteral("ROButton1"), QStringLiteral("基础"), QStringLiteral("Frame1"), 2535, 1215},
        {QStringLiteral("ROButton2"), QStringLiteral("星座"), QStringLiteral("Frame2"), 3495, 1215},
        {QStringLiteral("ROButton3"), QStringLiteral("血型"), QStringLiteral("Frame3"), 3375, 1575},
        {QStringLiteral("ROButton4"), QStringLiteral("气质"), QStringLiteral("Frame4"), 2535, 855},
        {QStringLiteral("ROButton5"), QStringLiteral("色彩"), QStringLiteral("Frame5"), 2655, 1575},
        {QStringLiteral("ROButton6"), QStringLiteral("娱乐"), QStringLiteral("Frame6"), 2535, 855},
    }};
    return table;
}

namespace {

std::optional<int> firstEntry(const std::function<bool(const Entry&)>& matches)
{
    for (int i = 0; i < EntryCount; ++i) {
        if (matches(entries()[static_cast<std::size_t>(i)]))
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> entryOpening(const QString& window)
{
    return firstEntry(
        [&window](const Entry& entry) { return !window.isEmpty() && entry.window == window; });
}

std::optional<int> entryCaptioned(const QString& caption)
{
    return firstEntry([&caption](const Entry& entry) { return entry.caption == caption; });
}

} // namespace menu
