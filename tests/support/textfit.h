#pragma once

#include <QStringList>

class Label;
class QWidget;
class TextBox;

// Whether a box shows the whole of its text, asked of the box itself: its text
// area (inside a text box's border and margin; all of a label) and its text as
// it lays it out there. A line is seen where its pitch lies within the area,
// down to the top of what covers the box's foot (a window's OK button) where
// something does. Some glyphs reach a row below their line, so a text that
// fills its area exactly loses that row of ink on its last line; no text that
// can be shorter should do so.
//
// The lines the box cuts, each with its number from 1; a line of blanks only
// is never cut, as there is nothing on it to lose. Empty where every line is
// seen.
QStringList linesCut(const TextBox& box, const QWidget* cover = nullptr);
QStringList linesCut(const Label& label, const QWidget* cover = nullptr);
