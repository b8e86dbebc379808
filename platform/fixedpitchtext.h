#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

class QPainter;

// The two rules of Chinese line breaking: closing punctuation (，。”） and the
// like) may not open a line, opening punctuation (“（《 and the like) may not
// end one.
bool mayNotOpenALine(QChar c);
bool mayNotEndALine(QChar c);

// The paragraphs of a text, between its line breaks: CR LF, or a lone LF or CR.
QList<QStringView> paragraphsOf(QStringView text);

// Multi-line text at a fixed line pitch equal to the font's pixel size, as the
// designed font had: the designs' fixed content heights were made for it.
// Lines break at CR LF (or a lone LF or CR) and wrap at the width: Chinese text
// anywhere, Latin words and numbers at blanks where they fit on a line at all.
// Lines break as Chinese text is set: a run of closing marks never opens a line
// but takes the character before it, or the whole Latin word or number before
// it, down with it, and an opening mark never ends a line but goes down with
// what it opens. Only a blank before the run, or a line that would be left
// with nothing else, lets a closing mark open a line or an opening mark end
// one. The text is laid out whenever a setting changes, so painting only draws.
class FixedPitchText {
public:
    enum class Align { Left, Right, Center };

    void setText(const QString& text);
    void setFont(const QFont& font);
    void setWidth(int pixels);
    // A single-line text box neither wraps nor breaks.
    void setWrapping(bool wrap);

    const QString& text() const { return text_; }
    const QFont& font() const { return font_; }
    int pitch() const;
    const QStringList& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines().size()); }
    // Pixels from the first line's top to the last line's bottom.
    int height() const { return lineCount() * pitch(); }

    // Draws the lines that fall within the exposed part of the area, the first
    // line at the area's top; the rest are left out, however long the text.
    void paint(QPainter& painter, const QRect& area, const QRect& exposed, const QColor& colour,
               Align align) const;

private:
    void layOut();

    QString text_;
    QFont font_;
    int width_ = 0;
    bool wrap_ = true;
    QStringList lines_;
};
