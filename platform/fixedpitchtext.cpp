#include "platform/fixedpitchtext.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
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

// Widths of stretches of one paragraph, as the whole stretch would measure, in
// constant time each: every character is measured once, alone. Shaping adds
// only two things a lone character lacks: the kerning of a pair of narrow
// characters (the designed Chinese face is kerned nowhere, so wide characters
// have none), measured once per pair, and the tab, which reaches the next tab
// stop from where its line starts.
class Advances {
public:
    Advances(QStringView paragraph, const QFontMetricsF& metrics);

    // In pixels, rounded as a whole line's measurement is.
    int width(qsizetype from, qsizetype to) const
    {
        return static_cast<int>((units(from, to) + 32) >> 6);
    }

private:
    static qint64 toUnits(qreal pixels) { return qRound64(pixels * 64); }
    qint64 units(qsizetype from, qsizetype to) const;

    // In 64ths of a pixel, as text layout sums them. ends_[i]: the advances
    // of the characters before i with the kerning of every pair among them;
    // kerning_[i]: that of the pair (i - 1, i).
    std::vector<qint64> ends_;
    std::vector<qint64> kerning_;
    // The last tab before each position, or -1.
    std::vector<qsizetype> lastTab_;
    qint64 tabStop_ = 1;
};

Advances::Advances(QStringView paragraph, const QFontMetricsF& metrics)
    : ends_(static_cast<std::size_t>(paragraph.size()) + 1),
      kerning_(static_cast<std::size_t>(paragraph.size()) + 1),
      lastTab_(static_cast<std::size_t>(paragraph.size()) + 1, -1)
{
    const auto narrow = [](QChar c) { return c.unicode() < 0x2E80 && c != QLatin1Char('\t'); };
    // The Chinese faces draw every ideograph one em wide, so one measurement
    // serves them all; measuring each new ideograph would load its glyph,
    // which is most of a long article's first layout.
    const auto ideograph = [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; };
    std::optional<qint64> ideographAdvance;
    QHash<QChar, qint64> single;
    QHash<quint32, qint64> pairs;
    qint64 x = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        const auto at = static_cast<std::size_t>(i);
        lastTab_[at + 1] = c == QLatin1Char('\t') ? i : lastTab_[at];
        if (c.isLowSurrogate() && i > 0 && paragraph[i - 1].isHighSurrogate()) {
            // Counted with its first half.
        } else if (c.isHighSurrogate() && i + 1 < paragraph.size() &&
                   paragraph[i + 1].isLowSurrogate()) {
            x += toUnits(metrics.horizontalAdvance(paragraph.mid(i, 2).toString()));
        } else if (c != QLatin1Char('\t')) {
            auto known = single.constFind(c);
            if (known == single.cend()) {
                if (ideograph(c)) {
                    if (!ideographAdvance)
                        ideographAdvance = toUnits(metrics.horizontalAdvance(QChar(0x4E00)));
                    known = single.insert(c, *ideographAdvance);
                } else {
                    known = single.insert(c, toUnits(metrics.horizontalAdvance(c)));
                }
            }
            x += *known;
            if (i > 0 && narrow(c) && narrow(paragraph[i - 1])) {
                const QChar before = paragraph[i - 1];
                const quint32 key = quint32(before.unicode()) << 16 | c.unicode();
                auto kern = pairs.constFind(key);
                if (kern == pairs.cend()) {
                    const QString pair = QString(before) + c;
                    kern = pairs.insert(key, toUnits(metrics.horizontalAdvance(pair)) -
                                                 single.value(before) - *known);
                }
                kerning_[at] = *kern;
                x += *kern;
            }
        }
        ends_[at + 1] = x;
    }
    // Measured only where needed: most paragraphs hold no tab.
    if (lastTab_.back() >= 0)
        tabStop_ = std::max<qint64>(1, toUnits(metrics.horizontalAdvance(QStringLiteral("\t"))));
}

qint64 Advances::units(qsizetype from, qsizetype to) const
{
    if (to <= from)
        return 0;
    const auto end = static_cast<std::size_t>(to);
    const qsizetype tab = lastTab_[end];
    if (tab < from)
        return ends_[end] - ends_[static_cast<std::size_t>(from)] -
               kerning_[static_cast<std::size_t>(from)];
    const qint64 beforeTab = units(from, tab);
    return (beforeTab / tabStop_ + 1) * tabStop_ + units(tab + 1, to);
}

// The line being filled is always paragraph[start, i); each step either takes
// the next unit onto it or ends it, so every character is looked at a bounded
// number of times.
void wrapParagraph(QStringView paragraph, const QFontMetricsF& metrics, int width, QStringList& out)
{
    const Advances advances(paragraph, metrics);
    const auto span = [&](qsizetype from, qsizetype to) { return advances.width(from, to); };
    const qsizetype size = paragraph.size();
    qsizetype start = 0;
    qsizetype i = 0;
    // A Latin word broken over several lines is scanned for its end only once.
    qsizetype wordEnd = 0;
    while (i < size) {
        // Take the next unit: one wide character or blank, or a whole Latin word.
        qsizetype end = i + 1;
        if (paragraph[i].isHighSurrogate() && end < size && paragraph[end].isLowSurrogate()) {
            ++end;
        } else if (!breaksFreely(paragraph[i])) {
            if (wordEnd <= i) {
                wordEnd = end;
                while (wordEnd < size && !breaksFreely(paragraph[wordEnd]))
                    ++wordEnd;
            }
            end = wordEnd;
        }
        const bool oneCharacter = end - i == 1 || paragraph[i].isHighSurrogate();
        if (span(start, end) <= width || (start == i && oneCharacter)) {
            i = end;
            continue;
        }
        if (isBlank(paragraph[i])) {
            // The blank that ends a full line is swallowed by the break.
            out << paragraph.mid(start, i - start).toString();
            start = i = end;
            continue;
        }
        if (!oneCharacter && span(i, end) > width) {
            // A word longer than a whole line breaks between its letters.
            qsizetype fit = i;
            while (fit < end && span(start, fit + 1) <= width)
                ++fit;
            if (fit == i && start == i)
                fit = i + 1;
            i = fit;
        } else if (closesAPhrase(paragraph[i])) {
            // What stands before goes down with the punctuation, unless it is
            // a blank or all the line holds: one character, or a whole Latin
            // word or number with its sign, so that "10；" never reads as a
            // score of 1. A word already broken for being longer than a line
            // gives only its last character.
            qsizetype carried = i - 1;
            if (carried > start && paragraph[carried].isLowSurrogate() &&
                paragraph[carried - 1].isHighSurrogate()) {
                --carried;
            } else if (!breaksFreely(paragraph[carried])) {
                qsizetype word = carried;
                while (word > start && !breaksFreely(paragraph[word - 1]))
                    --word;
                if (word > start || start == 0 || breaksFreely(paragraph[start - 1]))
                    carried = word;
            }
            if (carried > start && !isBlank(paragraph[i - 1])) {
                out << paragraph.mid(start, carried - start).toString();
                start = carried;
                continue;
            }
        }
        out << paragraph.mid(start, i - start).toString();
        start = i;
    }
    out << paragraph.mid(start).toString();
}

} // namespace

void FixedPitchText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void FixedPitchText::setFont(const QFont& font)
{
    font_ = font;
    layOut();
}

void FixedPitchText::setWidth(int pixels)
{
    if (pixels == width_)
        return;
    width_ = pixels;
    if (wrap_)
        layOut();
}

void FixedPitchText::setWrapping(bool wrap)
{
    if (wrap == wrap_)
        return;
    wrap_ = wrap;
    layOut();
}

int FixedPitchText::pitch() const
{
    if (font_.pixelSize() > 0)
        return font_.pixelSize();
    return QFontMetrics(font_).height();
}

void FixedPitchText::layOut()
{
    lines_.clear();
    if (text_.isEmpty())
        return;
    if (!wrap_) {
        lines_ << text_;
        return;
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QFontMetricsF metrics(font_);
    // Some texts indent with the private-use character U+E5E5, which the
    // designed Chinese code page showed as a full-width blank; fonts here
    // either lack it or draw something else, so it shows as that blank.
    QString shown = text_;
    shown.replace(QChar(0xE5E5), QChar(0x3000));
    for (const QStringView paragraph : QStringView(shown).split(lineBreak))
        wrapParagraph(paragraph, metrics, width_, lines_);
}

void FixedPitchText::paint(QPainter& painter, const QRect& area, const QRect& exposed,
                           const QColor& colour, Align align) const
{
    const QFontMetrics metrics(font_);
    const int step = pitch();
    if (step <= 0 || lines_.isEmpty())
        return;
    // Glyphs sit on a baseline placed where the designed font had it, so a line of
    // this pitch holds the font's ascent and descent in proportion.
    const int baseline = metrics.height() > 0 ? metrics.ascent() * step / metrics.height() : step;
    // A glyph may reach a little into the lines above and below its own, so a
    // line a pitch outside the exposed part is drawn too.
    const int from = std::max(area.top(), exposed.top() - step);
    const int to = std::min(area.bottom(), exposed.bottom() + step);
    const auto count = static_cast<int>(lines_.size());
    const int first = std::clamp((from - area.top()) / step - 1, 0, count);
    painter.save();
    painter.setFont(font_);
    painter.setPen(colour);
    for (int index = first; index < count; ++index) {
        const int top = area.top() + index * step;
        if (top > to)
            break;
        if (top + step < from)
            continue;
        const QString& line = lines_[index];
        int x = area.left();
        if (align != Align::Left) {
            const int spare = area.width() - metrics.horizontalAdvance(line);
            x += align == Align::Right ? spare : spare / 2;
        }
        painter.drawText(QPoint(x, top + baseline), line);
    }
    painter.restore();
}
