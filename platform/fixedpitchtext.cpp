#include "platform/fixedpitchtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A character that may start a new line on its own: anything but the letters
// and digits of a Latin word.
bool breaksFreely(QChar c)
{
    return c.unicode() >= 0x2E80 || isBlank(c);
}

// Punctuation that may not open a line: it goes down together with the
// character before it, as Chinese typesetting has it.
bool closesAPhrase(QChar c)
{
    static const QString closers = QStringLiteral("，。、；：？！）》」』】〉”’…,.;:?!)]}%");
    return closers.contains(c);
}

void wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int width,
                   QStringList& out)
{
    QString line;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        // Take the next unit: one wide character or blank, or a whole Latin word.
        qsizetype end = i + 1;
        if (!breaksFreely(paragraph[i])) {
            while (end < paragraph.size() && !breaksFreely(paragraph[end]))
                ++end;
        }
        const QString unit = paragraph.mid(i, end - i);
        const QString candidate = line + unit;
        if (metrics.horizontalAdvance(candidate) <= width || (line.isEmpty() && unit.size() == 1)) {
            line = candidate;
            i = end;
            continue;
        }
        if (isBlank(unit[0])) {
            // The blank that ends a full line is swallowed by the break.
            out << line;
            line.clear();
            i = end;
            continue;
        }
        if (unit.size() > 1 && metrics.horizontalAdvance(unit) > width) {
            // A word longer than a whole line breaks between its letters.
            qsizetype fit = 0;
            while (fit < unit.size() &&
                   metrics.horizontalAdvance(line + unit.left(fit + 1)) <= width)
                ++fit;
            if (fit == 0 && line.isEmpty())
                fit = 1;
            line += unit.left(fit);
            i += fit;
        } else if (closesAPhrase(unit[0]) && line.size() >= 2 && !isBlank(line.back())) {
            const QString carried = line.right(1);
            line.chop(1);
            out << line;
            line = carried;
            continue;
        }
        out << line;
        line.clear();
    }
    out << line;
}

} // namespace

void FixedPitchText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    laidOut_ = false;
}

void FixedPitchText::setFont(const QFont& font)
{
    font_ = font;
    laidOut_ = false;
}

void FixedPitchText::setWidth(int pixels)
{
    if (pixels == width_)
        return;
    width_ = pixels;
    laidOut_ = false;
}

void FixedPitchText::setWrapping(bool wrap)
{
    if (wrap == wrap_)
        return;
    wrap_ = wrap;
    laidOut_ = false;
}

int FixedPitchText::pitch() const
{
    if (font_.pixelSize() > 0)
        return font_.pixelSize();
    return QFontMetrics(font_).height();
}

const QStringList& FixedPitchText::lines() const
{
    if (laidOut_)
        return lines_;
    lines_.clear();
    if (!text_.isEmpty()) {
        if (!wrap_) {
            lines_ << text_;
        } else {
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
            const QFontMetrics metrics(font_);
            // Some texts indent with the private-use character U+E5E5, which the
            // designed Chinese code page showed as a full-width blank; fonts here
            // either lack it or draw something else, so it shows as that blank.
            QString shown = text_;
            shown.replace(QChar(0xE5E5), QChar(0x3000));
            for (const QString& paragraph : shown.split(lineBreak))
                wrapParagraph(paragraph, metrics, width_, lines_);
        }
    }
    laidOut_ = true;
    return lines_;
}

void FixedPitchText::paint(QPainter& painter, const QRect& area, const QColor& colour,
                           Align align) const
{
    const QFontMetrics metrics(font_);
    const int step = pitch();
    // Glyphs sit on a baseline placed where the designed font had it, so a line of
    // this pitch holds the font's ascent and descent in proportion.
    const int baseline = metrics.height() > 0 ? metrics.ascent() * step / metrics.height() : step;
    painter.save();
    painter.setFont(font_);
    painter.setPen(colour);
    int top = area.top();
    for (const QString& line : lines()) {
        if (top > area.bottom())
            break;
        if (top + step >= area.top()) {
            int x = area.left();
            if (align != Align::Left) {
                const int spare = area.width() - metrics.horizontalAdvance(line);
                x += align == Align::Right ? spare : spare / 2;
            }
            painter.drawText(QPoint(x, top + baseline), line);
        }
        top += step;
    }
    painter.restore();
}
