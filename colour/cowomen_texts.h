#pragma once

#include <QString>

// The colour and make-up page's texts: one for each cell of its table of
// three topics by seven colours, shown in the medium message window.
namespace cowomen_texts {

// Rows top to bottom: 深层心理, 心理效应, 化装用法.
inline constexpr int RowCount = 3;
// Columns left to right: 白色, 橙色, 粉色, 红色, 黄色, 蓝色, 灰色.
inline constexpr int ColumnCount = 7;

// The text of the cell in `row` and `column`, both counted from 0: its
// paragraphs joined with CR LF, with no break after the last. Empty outside
// the table.
QString cellText(int row, int column);

} // namespace cowomen_texts
