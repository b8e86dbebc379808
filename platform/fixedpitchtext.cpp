#include "platform/fixedpitchtext.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QRawFont>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A character that may start a new line on its own: anything but the letters
// and digits of a Latin word. The curly quotes and the ellipsis lie among the
// Latin characters but are Chinese punctuation here, each a unit of its own;
// as part of a word, "”“" between two ideographs would be a word of two.
bool breaksFreely(QChar c)
{
    // Asked of every letter of every Latin word, so a switch, not a search.
    switch (c.unicode()) {
    case u'“':
    case u'‘':
    case u'”':
    case u'’':
    case u'…':
        return true;
    default:
        return c.unicode() >= 0x2E80 || isBlank(c);
    }
}

// In 64ths of a pixel, as text layout sums them.
qint64 toUnits(qreal pixels)
{
    return qRound64(pixels * 64);
}

// A character that may be kerned against its neighbour: the designed Chinese
// face is kerned nowhere, so wide characters have none.
bool isNarrow(QChar c)
{
    return c.unicode() < 0x2E80 && c != QLatin1Char('\t');
}

// What one font measures, kept with the font for every text laid out in it:
// the advance of each character alone and the kerning of each pair of narrow
// characters, each measured once. Measuring shapes text and costs far more than
// the rest of a layout; done again for every paragraph, it made Latin text many
// times dearer per character than Chinese. The tables are cleared when full,
// which costs only measuring again.
class FontAdvances {
public:
    // The measurements of the font. Qt keeps its font engines per thread, and
    // so does this; a thread keeps the fonts it used last.
    static FontAdvances& of(const QFont& font);

    qint64 advance(QChar c)
    {
        if (c.unicode() < AsciiEnd) {
            qint64& known = ascii_[c.unicode()];
            if (known == Unmeasured)
                known = toUnits(metrics_.horizontalAdvance(c));
            return known;
        }
        // The Chinese faces draw every ideograph one em wide, so one
        // measurement serves them all; measuring each new ideograph would load
        // its glyph, which is most of a long article's first layout.
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) {
            if (ideograph_ == Unmeasured)
                ideograph_ = toUnits(metrics_.horizontalAdvance(QChar(0x4E00)));
            return ideograph_;
        }
        return remembered(others_, char32_t(c.unicode()),
                          [&] { return toUnits(metrics_.horizontalAdvance(c)); });
    }

    // A character beyond the basic plane, of two halves.
    qint64 advance(char32_t c)
    {
        return remembered(others_, c, [&] {
            return toUnits(metrics_.horizontalAdvance(QString::fromUcs4(&c, 1)));
        });
    }

    // What a pair of narrow characters measures beyond their advances alone.
    // Latin text meets a pair at nearly every character, so the pairs of two
    // ASCII characters are found by index, in a row for each first character
    // a text has used.
    qint64 kerning(QChar before, QChar after)
    {
        if (before.unicode() < AsciiEnd && after.unicode() < AsciiEnd) {
            auto& row = asciiKerning_[before.unicode()];
            if (!row) {
                row = std::make_unique<std::array<qint32, AsciiEnd>>();
                row->fill(std::numeric_limits<qint32>::min());
            }
            qint32& known = (*row)[after.unicode()];
            if (known == std::numeric_limits<qint32>::min())
                known = drawnPlain(before) && drawnPlain(after)
                            ? 0
                            : static_cast<qint32>(measureKerning(before, after));
            return known;
        }
        const quint32 key = quint32(before.unicode()) << 16 | after.unicode();
        return remembered(kerning_, key, [&] { return measureKerning(before, after); });
    }

    qint64 tabStop()
    {
        if (tabStop_ == Unmeasured)
            tabStop_ =
                std::max<qint64>(1, toUnits(metrics_.horizontalAdvance(QStringLiteral("\t"))));
        return tabStop_;
    }

private:
    static constexpr qint64 Unmeasured = std::numeric_limits<qint64>::min();
    static constexpr char16_t AsciiEnd = 128;
    // Both far more than the program uses: the characters and pairs its texts
    // hold in any one font, and the fonts it lays text out in.
    static constexpr qsizetype MostRemembered = 8192;
    static constexpr std::size_t MostFonts = 16;

    FontAdvances(const QFont& font, const QFontMetricsF& metrics) : font_(font), metrics_(metrics)
    {
        ascii_.fill(Unmeasured);
        drawnByPlainFace_.fill(-1);
    }

    // Whether the ASCII character is drawn by the font's Latin face, and that
    // face holds nothing that could make a pair other than its two advances:
    // no kerning, no positioning, no substitution. The program's own Latin
    // face holds none of it, so its pairs need not be shaped to be measured,
    // which at the first Latin text of a run cost more than all its layout.
    bool drawnPlain(QChar c)
    {
        if (!plainFaceKnown_) {
            plainFaceKnown_ = true;
            plainFace_ = QRawFont::fromFont(font_, QFontDatabase::Latin);
            static const char* const PairTables[] = {"GSUB", "GPOS", "kern", "kerx",
                                                     "morx", "mort", "trak"};
            const bool plain =
                plainFace_.isValid() &&
                std::none_of(std::begin(PairTables), std::end(PairTables), [&](const char* table) {
                    return !plainFace_.fontTable(table).isEmpty();
                });
            if (!plain)
                plainFace_ = QRawFont();
        }
        if (!plainFace_.isValid())
            return false;
        qint8& drawn = drawnByPlainFace_[c.unicode()];
        if (drawn < 0)
            drawn = plainFace_.supportsCharacter(c) ? 1 : 0;
        return drawn == 1;
    }

    qint64 measureKerning(QChar before, QChar after)
    {
        return toUnits(metrics_.horizontalAdvance(QString(before) + after)) - advance(before) -
               advance(after);
    }

    template <typename Key, typename Measure>
    static qint64 remembered(QHash<Key, qint64>& table, Key key, Measure measure)
    {
        const auto known = table.constFind(key);
        if (known != table.cend())
            return *known;
        const qint64 measured = measure();
        if (table.size() >= MostRemembered)
            table.clear();
        table.insert(key, measured);
        return measured;
    }

    QFont font_;
    QFontMetricsF metrics_;
    std::array<qint64, AsciiEnd> ascii_;
    qint64 ideograph_ = Unmeasured;
    qint64 tabStop_ = Unmeasured;
    QHash<char32_t, qint64> others_;
    std::array<std::unique_ptr<std::array<qint32, AsciiEnd>>, AsciiEnd> asciiKerning_;
    QHash<quint32, qint64> kerning_;
    bool plainFaceKnown_ = false;
    QRawFont plainFace_;
    std::array<qint8, AsciiEnd> drawnByPlainFace_;
};

FontAdvances& FontAdvances::of(const QFont& font)
{
    // Fonts added or removed can change what a font measures: Qt drops its
    // font engines then, and every thread here its measurements.
    static std::atomic<unsigned> fontChanges{0};
    static const QMetaObject::Connection followingFontChanges =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { ++fontChanges; });
    Q_UNUSED(followingFontChanges);
    thread_local std::vector<std::unique_ptr<FontAdvances>> recent;
    thread_local unsigned seenFontChanges = 0;
    if (seenFontChanges != fontChanges) {
        seenFontChanges = fontChanges;
        recent.clear();
    }
    // A font measures by the resolution it was made for as well.
    const QFontMetricsF metrics(font);
    const auto known = std::find_if(recent.begin(), recent.end(), [&](const auto& advances) {
        return advances->font_ == font && advances->metrics_.fontDpi() == metrics.fontDpi();
    });
    if (known != recent.end()) {
        std::rotate(recent.begin(), known, known + 1);
    } else {
        if (recent.size() >= MostFonts)
            recent.pop_back();
        recent.insert(recent.begin(),
                      std::unique_ptr<FontAdvances>(new FontAdvances(font, metrics)));
    }
    return *recent.front();
}

// Widths of stretches of one paragraph, as the whole stretch would measure, in
// constant time each, from the advances of its characters alone. Shaping adds
// only two things a lone character lacks: the kerning of a pair of narrow
// characters, and the tab, which reaches the next tab stop from where its line
// starts.
class Advances {
public:
    Advances(QStringView paragraph, FontAdvances& font);

    // In pixels, rounded as a whole line's measurement is.
    int width(qsizetype from, qsizetype to) const
    {
        return static_cast<int>((units(from, to) + 32) >> 6);
    }

private:
    qint64 units(qsizetype from, qsizetype to) const;

    // In 64ths of a pixel. ends_[i]: the advances of the characters before i
    // with the kerning of every pair among them; kerning_[i]: that of the
    // pair (i - 1, i).
    std::unique_ptr<qint64[]> ends_;
    std::unique_ptr<qint64[]> kerning_;
    // The last tab before each position, or -1.
    std::unique_ptr<qsizetype[]> lastTab_;
    qint64 tabStop_ = 1;
};

// Each is written once, position by position, so it starts unfilled.
template <typename T> std::unique_ptr<T[]> perPosition(QStringView paragraph)
{
    return std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(paragraph.size()) + 1);
}

Advances::Advances(QStringView paragraph, FontAdvances& font)
    : ends_(perPosition<qint64>(paragraph)), kerning_(perPosition<qint64>(paragraph)),
      lastTab_(perPosition<qsizetype>(paragraph))
{
    ends_[0] = 0;
    lastTab_[0] = -1;
    qint64 x = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        const auto at = static_cast<std::size_t>(i);
        qint64 kerning = 0;
        if (c.isLowSurrogate() && i > 0 && paragraph[i - 1].isHighSurrogate()) {
            // Counted with its first half.
        } else if (c.isHighSurrogate() && i + 1 < paragraph.size() &&
                   paragraph[i + 1].isLowSurrogate()) {
            x += font.advance(QChar::surrogateToUcs4(c, paragraph[i + 1]));
        } else if (c != QLatin1Char('\t')) {
            x += font.advance(c);
            if (i > 0 && isNarrow(c) && isNarrow(paragraph[i - 1]))
                kerning = font.kerning(paragraph[i - 1], c);
            x += kerning;
        }
        kerning_[at] = kerning;
        ends_[at + 1] = x;
        lastTab_[at + 1] = c == QLatin1Char('\t') ? i : lastTab_[at];
    }
    // Measured only where needed: most paragraphs hold no tab.
    if (lastTab_[static_cast<std::size_t>(paragraph.size())] >= 0)
        tabStop_ = font.tabStop();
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

// Where the line paragraph[start, next) ends when the unit at next no longer
// fits: before that unit, moved back so that no closing mark opens the next
// line and no opening mark ends this one. A run of closing marks goes down
// whole with the character before it, or with the whole Latin word or number
// before it (with its sign), so that "10；" never reads as a score of 1; an
// opening mark goes down with what it opens. Neither moves where that would
// leave the line empty, nor past a blank before the run. A word already broken
// for being longer than a line gives only its last character.
qsizetype lineEndBefore(QStringView paragraph, qsizetype start, qsizetype next)
{
    qsizetype end = next;
    if (mayNotOpenALine(paragraph[next])) {
        qsizetype run = next;
        while (run > start && mayNotOpenALine(paragraph[run - 1]))
            --run;
        if (run > start && isBlank(paragraph[run - 1])) {
            end = run;
        } else if (run > start) {
            // What the run takes down with it.
            qsizetype carried = run - 1;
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
            if (carried > start)
                end = carried;
        }
    }
    qsizetype opened = end;
    while (opened > start && mayNotEndALine(paragraph[opened - 1]))
        --opened;
    return opened > start ? opened : end;
}

// The line being filled is always paragraph[start, i); each step either takes
// the next unit onto it or ends it, so every character is looked at a bounded
// number of times.
void wrapParagraph(QStringView paragraph, FontAdvances& font, int width, QStringList& out)
{
    const Advances advances(paragraph, font);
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
            // A word longer than a whole line breaks between its letters;
            // where none of them fits, the line ends before it as before any
            // other unit.
            qsizetype fit = i;
            while (fit < end && span(start, fit + 1) <= width)
                ++fit;
            if (fit == i && start == i)
                fit = i + 1;
            if (fit > i) {
                out << paragraph.mid(start, fit - start).toString();
                start = i = fit;
                continue;
            }
        }
        const qsizetype lineEnd = lineEndBefore(paragraph, start, i);
        out << paragraph.mid(start, lineEnd - start).toString();
        start = lineEnd;
    }
    out << paragraph.mid(start).toString();
}

} // namespace

bool mayNotOpenALine(QChar c)
{
    static const QString closingMarks = QStringLiteral("，。、；：？！）》」』】〉”’…,.;:?!)]}%");
    return closingMarks.contains(c);
}

bool mayNotEndALine(QChar c)
{
    static const QString openingMarks = QStringLiteral("“‘（《「『【〈");
    return openingMarks.contains(c);
}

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

QList<QStringView> paragraphsOf(QStringView text)
{
    QList<QStringView> paragraphs;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != u'\r' && c != u'\n')
            continue;
        paragraphs << text.mid(start, at - start);
        if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    paragraphs << text.mid(start);
    return paragraphs;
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
    FontAdvances& font = FontAdvances::of(font_);
    // Some texts indent with the private-use character U+E5E5, which the
    // designed Chinese code page showed as a full-width blank; fonts here
    // either lack it or draw something else, so it shows as that blank.
    QString shown = text_;
    shown.replace(QChar(0xE5E5), QChar(0x3000));
    for (const QStringView paragraph : paragraphsOf(shown))
        wrapParagraph(paragraph, font, width_, lines_);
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
