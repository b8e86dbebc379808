#include "colour/cowomen.h"

#include <cstdint>
#include <optional>

#include <QCursor>
#include <QPixmap>

#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"

namespace {

constexpr std::uint32_t HeadingText = colors::Pink;
constexpr std::uint32_t HintText = colors::Grey;

// The colour words: a column gives the caption, Left and text colour (白色
// keeps the label's own), a row the Top and the label numbers, which run
// right to left in the lower two rows.
struct Column {
    const char* caption;
    float left;
    std::optional<std::uint32_t> fore;
};
const Column Columns[cowomen_texts::ColumnCount] = {
    {"白色", 1440, std::nullopt}, {"橙色", 2280, colors::LightOrange}, {"粉色", 3000, colors::Pink},
    {"红色", 3840, colors::Red},  {"黄色", 4680, colors::Yellow},      {"蓝色", 5400, colors::Blue},
    {"灰色", 6240, colors::Grey},
};
struct Row {
    float top;
    int firstLabel; // the number of the label in the 白色 column
    int step;       // from one column to the next
};
const Row Rows[cowomen_texts::RowCount] = {{720, 4, 1}, {2040, 18, -1}, {3360, 25, -1}};

} // namespace

Cowomen::Cowomen(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // Every label of the group box lies in front of the picture.
    mn = designkit::image(groupBox, {"mn", {840, 480, 5895, 3615}});

    // One character wide, so each heading reads downwards.
    const designkit::LabelRow headingRows[] = {
        {"Label1", {240, 480, 255, 975}, "深层心理", HeadingText, colors::White},
        {"Label2", {240, 1800, 255, 855}, "心理效应", HeadingText, colors::White},
        {"Label3", {240, 3120, 255, 975}, "化装用法", HeadingText, colors::White},
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        headings[i] = designkit::label(groupBox, headingRows[i]);

    // Label4_Click ... Label10_Click, Label12_Click ... Label25_Click.
    for (int row = 0; row < cowomen_texts::RowCount; ++row) {
        for (int column = 0; column < cowomen_texts::ColumnCount; ++column) {
            const Row& r = Rows[row];
            const Column& c = Columns[column];
            Label* cell = designkit::label(
                groupBox, {.name = QStringLiteral("Label%1").arg(r.firstLabel + r.step * column),
                           .place = {c.left, r.top, 375, 255},
                           .caption = c.caption,
                           .fore = c.fore,
                           .transparent = true});
            connect(cell, &Control::Click, this, [this, row, column] { cell_Click(row, column); });
            cells[std::size_t(row)][std::size_t(column)] = cell;
        }
    }

    Label11 =
        designkit::label(groupBox, {.name = "Label11",
                                    .place = {1080, 4080, 4935, 375},
                                    .caption = "  鼠标变成手形时点击可以选择查看对应左侧的内容",
                                    .fore = HintText,
                                    .transparent = true});

    hand = designkit::label(this, {.name = "hand", .caption = "鼠标", .visible = false});
    hand->setCursor(QCursor(CompiledInPicture(pictures::RedArrowCursor), 0, 0));

    // mn_MouseMove; the labels keep the panels open.
    closeMenusOnHover(mn);
}

void Cowomen::Form_Load()
{
    TopicWindow::Form_Load();
    handico();
    // Without the picture the table shows on the group box's own ground.
    LoadPictureFile(registry().folder().path(pictures::Flower), *mn);
}

void Cowomen::handico()
{
    for (const auto& row : cells) {
        for (Label* cell : row)
            cell->setCursor(hand->cursor());
    }
}

void Cowomen::cell_Click(int row, int column)
{
    messages::showInMsgmid(registry(), cowomen_texts::cellText(row, column));
}
