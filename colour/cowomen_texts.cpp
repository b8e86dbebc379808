#include "colour/cowomen_texts.h"

#include <array>

#include <QStringList>

#include "shell/textfile.h"

namespace cowomen_texts {

namespace {

using Table = std::array<std::array<QString, ColumnCount>, RowCount>;

// A cell's section is named after its row heading and its colour, as the page
// shows them, "[深层心理 白色]". Its first paragraph opens with three blanks,
// the others with four; the first is, as a rule, a one-line motto that the
// rest unfold.
const Table& table()
{
    static const Table read = [] {
        static const char* const rows[RowCount] = {"深层心理", "心理效应", "化装用法"};
        static const char* const columns[ColumnCount] = {"白色", "橙色", "粉色", "红色",
                                                         "黄色", "蓝色", "灰色"};
        const TextFile file(QStringLiteral(":/texts/colour/cowomen.txt"));
        Table cells;
        for (std::size_t r = 0; r < cells.size(); ++r) {
            for (std::size_t c = 0; c < cells[r].size(); ++c) {
                const QString key =
                    QString::fromUtf8(rows[r]) + QLatin1Char(' ') + QString::fromUtf8(columns[c]);
                cells[r][c] = file.paragraphs(key).join(QStringLiteral("\r\n"));
            }
        }
        return cells;
    }();
    return read;
}

} // namespace

QString cellText(int row, int column)
{
    if (row < 0 || row >= RowCount || column < 0 || column >= ColumnCount)
        return {};
    return table()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

} // namespace cowomen_texts
