#include <numeric>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "colour/cowomen_texts.h"
#include "tests/support/printers.h"

namespace {

const QString Break = QStringLiteral("\r\n");

// Where a cell stands and its shape: the label that shows it, its row and
// column from 0, its paragraphs' lengths with their blanks and the whole length.
struct Shape {
    const char* label;
    int row;
    int column;
    QList<int> paragraphs;
    int total;
};

// A cell's shape and how its first paragraph reads after the three blanks:
// the whole paragraph, or only its first words where the opening ends in "…".
struct Cell {
    Shape shape;
    const char* opening;
};

const QList<Cell>& cells()
{
    static const QList<Cell> table = {
        {{"Label4", 0, 0, {20, 33, 69, 220}, 348}, "纯粹绝伦的适应能力，但易受人影响。"},
        {{"Label5", 0, 1, {20, 70, 104, 77, 83}, 362}, "上进心和社交性并驾齐驱的成功女性！"},
        {{"Label6", 0, 2, {26, 121, 54, 106, 42}, 357},
         "母爱浓郁而强烈，是位温柔可爱的“家庭型”女人！"},
        {{"Label7", 0, 3, {26, 192, 107, 50}, 381},
         "工作和恋爱百分之百地激情投入；绝对忠实于欲望！"},
        {{"Label8", 0, 4, {27, 79, 60, 42, 59, 97}, 374},
         "善知善觉的聪颖女性；但过分追求完美时会偶尝失败！"},
        {{"Label9", 0, 5, {57, 88, 252}, 401}, "聪颖机敏、沉着冷静，是喜蓝女性的拥戴…"},
        {{"Label10", 0, 6, {75, 60, 44}, 183},
         "洋洋自得、骄傲自负的潜质也容易在灰色的外衣下“袒露”出来。…"},
        {{"Label18", 1, 0, {16, 80, 97, 33}, 232}, "初次约会，白妆最可男人心！"},
        {{"Label17", 1, 1, {21, 124, 62, 80}, 293}, "摆脱失恋或紧张的工作；发现新的自我！"},
        {{"Label16", 1, 2, {19, 73, 68, 104}, 270}, "月经不调到失恋巨痛的全能治疗药！"},
        {{"Label15", 1, 3, {20, 50, 109, 113}, 298}, "想披露自信和情感时，“血色”最奏效"},
        {{"Label14", 1, 4, {17, 54, 95, 124}, 296}, "判断力钝却时，借用黄色力量！"},
        {{"Label13", 1, 5, {15, 138, 96}, 253}, "抑制兴奋心情和极度紧张。"},
        {{"Label12", 1, 6, {41, 54, 71, 42, 42, 37}, 297}, "灰妆传递的冷艳、高贵非俗人…"},
        {{"Label25", 2, 0, {81, 84, 125, 57}, 353}, "使面部出现立体感，最方便的技巧就是用白色。…"},
        {{"Label24", 2, 1, {58, 54, 150, 41}, 309}, "彩妆中，想用又感觉很难用的颜色就有橙色。…"},
        {{"Label23", 2, 2, {87, 134, 117}, 342},
         "粉红色是亚洲人钟爱的颜色，也极其适宜各种肤色的人。…"},
        {{"Label22", 2, 3, {94, 120, 28, 68}, 316},
         "红色随其色调的微妙变化，会给脸部带来印象不同的丰富表情…"},
        {{"Label21", 2, 4, {138, 103}, 243}, "黄色是极其适合亚洲人肤色的颜色…"},
        {{"Label20", 2, 5, {25, 66, 81, 99}, 277}, "强调与肤色相配的眼部化妆，是蓝妆应用的主题。"},
        {{"Label19", 2, 6, {29, 22, 41, 65, 43, 64}, 274},
         "流行时尚中，灰色是不可或缺的彩妆色。主流当然靠眼妆。"},
    };
    return table;
}

QString textOf(const Shape& shape)
{
    return cowomen_texts::cellText(shape.row, shape.column);
}

// How many blanks a paragraph opens with.
int leadingBlanks(const QString& paragraph)
{
    int blanks = 0;
    while (blanks < paragraph.size() && paragraph.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

} // namespace

TEST(CowomenTexts, TheTableCoversEveryCellOnce)
{
    ASSERT_EQ(cells().size(), cowomen_texts::RowCount * cowomen_texts::ColumnCount);
    QSet<int> places;
    QSet<QString> texts;
    for (const Cell& cell : cells()) {
        places.insert(cell.shape.row * cowomen_texts::ColumnCount + cell.shape.column);
        texts.insert(textOf(cell.shape));
    }
    EXPECT_EQ(places.size(), cells().size());
    EXPECT_EQ(texts.size(), cells().size()) << "each cell has its own text";
}

TEST(CowomenTexts, EachCellHasItsDesignedShape)
{
    const QString ellipsis = QStringLiteral("…");
    for (const auto& [shape, openingText] : cells()) {
        SCOPED_TRACE(shape.label);
        const QString text = textOf(shape);
        EXPECT_EQ(text.size(), shape.total);
        EXPECT_EQ(shape.total,
                  std::accumulate(shape.paragraphs.begin(), shape.paragraphs.end(), 0) +
                      2 * (shape.paragraphs.size() - 1));
        EXPECT_FALSE(text.endsWith(Break));
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(Break));

        const QStringList paragraphs = text.split(Break);
        ASSERT_EQ(paragraphs.size(), shape.paragraphs.size());
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            SCOPED_TRACE(::testing::Message() << "paragraph " << p + 1);
            EXPECT_EQ(paragraphs[p].size(), shape.paragraphs[p]);
            EXPECT_EQ(leadingBlanks(paragraphs[p]), p == 0 ? 3 : 4);
        }
        const QString opening = QString::fromUtf8(openingText);
        const QString first = paragraphs.first().mid(3);
        if (opening.endsWith(ellipsis)) {
            EXPECT_TRUE(first.startsWith(opening.chopped(1)));
            EXPECT_GT(first.size(), opening.size() - 1);
        } else {
            EXPECT_EQ(first, opening);
        }
    }
}

TEST(CowomenTexts, PlacesOutsideTheTableGiveNoText)
{
    const QPair<int, int> outside[] = {
        {-1, 0}, {0, -1}, {cowomen_texts::RowCount, 0}, {0, cowomen_texts::ColumnCount}};
    for (const auto& [row, column] : outside)
        EXPECT_TRUE(cowomen_texts::cellText(row, column).isEmpty()) << row << ", " << column;
}
