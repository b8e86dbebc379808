#include "platform/fixedpitchtext.h"

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/printers.h"

namespace {

FixedPitchText layoutOf(const QString& text, int width)
{
    FixedPitchText layout;
    layout.setFont(fonts::designFont(fonts::Song, 9));
    layout.setWidth(width);
    layout.setText(text);
    return layout;
}

// The layout as it was first written: every candidate line measured whole,
// again for each character. Slow, but plainly right; the layout must break
// every text exactly where this does.
QStringList referenceLines(const QString& text, const QFont& font, int width)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto breaksFreely = [&](QChar c) {
        return c.unicode() >= 0x2E80 || isBlank(c) || QStringLiteral("“‘”’…").contains(c);
    };
    const QFontMetrics metrics(font);
    QStringList out;
    QString shown = text;
    shown.replace(QChar(0xE5E5), QChar(0x3000));
    for (const QString& paragraph : shown.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        QString line;
        qsizetype i = 0;
        while (i < paragraph.size()) {
            qsizetype end = i + 1;
            if (!breaksFreely(paragraph[i])) {
                while (end < paragraph.size() && !breaksFreely(paragraph[end]))
                    ++end;
            }
            const QString unit = paragraph.mid(i, end - i);
            const QString candidate = line + unit;
            if (metrics.horizontalAdvance(candidate) <= width ||
                (line.isEmpty() && unit.size() == 1)) {
                line = candidate;
                i = end;
                continue;
            }
            if (isBlank(unit[0])) {
                out << line;
                line.clear();
                i = end;
                continue;
            }
            if (unit.size() > 1 && metrics.horizontalAdvance(unit) > width) {
                qsizetype fit = 0;
                while (fit < unit.size() &&
                       metrics.horizontalAdvance(line + unit.left(fit + 1)) <= width)
                    ++fit;
                if (fit == 0 && line.isEmpty())
                    fit = 1;
                if (fit > 0) {
                    out << line + unit.left(fit);
                    line.clear();
                    i += fit;
                    continue;
                }
            }
            // The line keeps what stands before the unit, less what may not
            // stand at its end: the character, or the Latin word or number
            // (unless it began on an earlier line), before a run of closing
            // marks, with the run; and the opening marks it ends in.
            qsizetype kept = line.size();
            if (mayNotOpenALine(unit[0])) {
                qsizetype run = kept;
                while (run > 0 && mayNotOpenALine(line[run - 1]))
                    --run;
                if (run > 0 && isBlank(line[run - 1])) {
                    kept = run;
                } else if (run > 0) {
                    qsizetype word = run;
                    while (word > 0 && !breaksFreely(line[word - 1]))
                        --word;
                    const qsizetype lineStart = i - line.size();
                    const bool whole = word < run && (word > 0 || lineStart == 0 ||
                                                      breaksFreely(paragraph[lineStart - 1]));
                    const qsizetype carried = whole ? word : run - 1;
                    if (carried > 0)
                        kept = carried;
                }
            }
            qsizetype opened = kept;
            while (opened > 0 && mayNotEndALine(line[opened - 1]))
                --opened;
            if (opened > 0)
                kept = opened;
            out << line.left(kept);
            line = line.mid(kept);
        }
        out << line;
    }
    return out;
}

// Prose of every kind the layout meets, drawn at random but the same each run:
// Chinese with its punctuation, Latin words short and overlong, numbers,
// blanks, tabs, indentation and every kind of line end.
QString mixedText(qsizetype length)
{
    const QString chinese =
        QStringLiteral("的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会");
    const QStringList pieces = {
        QStringLiteral("，"),       QStringLiteral("。"),     QStringLiteral("、"),
        QStringLiteral("；"),       QStringLiteral("？！"),   QStringLiteral("（"),
        QStringLiteral("）"),       QStringLiteral("《"),     QStringLiteral("》"),
        QStringLiteral("“"),        QStringLiteral("”"),      QStringLiteral("……"),
        QStringLiteral("."),        QStringLiteral(", "),     QStringLiteral(")"),
        QStringLiteral("%"),        QStringLiteral(" "),      QStringLiteral("  "),
        QStringLiteral("\t"),       QStringLiteral("\x3000"), QString(2, QChar(0xE5E5)),
        QStringLiteral("\r\n"),     QStringLiteral("\n"),     QStringLiteral("\r"),
        QStringLiteral("\r\n\r\n"), QStringLiteral("1998"),   QStringLiteral("。”"),
        QStringLiteral("”“"),       QStringLiteral("‘"),      QStringLiteral("’"),
        QStringLiteral("「"),       QStringLiteral("）。"),
    };
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzAVATYoWaLPFr.");
    std::mt19937 random(20240611);
    const auto pick = [&](qsizetype count) {
        return static_cast<qsizetype>(random() % static_cast<unsigned>(count));
    };
    QString text;
    while (text.size() < length) {
        const qsizetype kind = pick(10);
        if (kind < 6) {
            text += chinese[pick(chinese.size())];
        } else if (kind < 8) {
            text += pieces[pick(pieces.size())];
        } else {
            // Now and then a word longer than any line.
            const qsizetype letterCount = pick(20) == 0 ? 30 + pick(60) : 1 + pick(12);
            for (qsizetype n = 0; n < letterCount; ++n)
                text += letters[pick(letters.size())];
            text += QLatin1Char(' ');
        }
    }
    return text.left(length);
}

// A text laid out at a width, and the lines it must break into there, which
// the reference breaks it into as well.
struct BreakCase {
    const char* what;
    QString text;
    int width;
    QStringList lines;
};

void expectBreaks(std::span<const BreakCase> cases)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = layoutOf(c.text, c.width).lines();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(lines, referenceLines(c.text, font, c.width));
    }
}

} // namespace

TEST(FixedPitchText, PitchIsTheFontsPixelSize)
{
    const auto layout = layoutOf(QStringLiteral("一\r\n二\r\n三"), 200);
    EXPECT_EQ(layout.pitch(), 12);
    EXPECT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.height(), 36);
}

TEST(FixedPitchText, BreaksAtEveryKindOfLineEnd)
{
    const auto layout = layoutOf(QStringLiteral("a\r\nb\nc\rd\r\n\r\ne"), 200);
    EXPECT_EQ(layout.lines(), (QStringList{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(layoutOf(QString(), 200).lineCount(), 0);
}

TEST(FixedPitchText, ChineseWrapsAtTheWidthAndKeepsIndentation)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const int cell = QFontMetrics(font).horizontalAdvance(QStringLiteral("字"));
    const QString paragraph = QStringLiteral("    ") + QString(25, QChar(0x5B57));
    const auto layout = layoutOf(paragraph, cell * 10);
    ASSERT_GE(layout.lineCount(), 3);
    EXPECT_TRUE(layout.lines().first().startsWith(QStringLiteral("    ")));
    QString joined;
    for (const QString& line : layout.lines()) {
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), cell * 10) << line.toStdString();
        joined += line;
    }
    EXPECT_EQ(joined, paragraph); // nothing lost or doubled at the breaks
}

TEST(FixedPitchText, LatinWordsMoveWholeAndOverlongWordsBreak)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Kerrowin Message"));
    const auto words = layoutOf(QStringLiteral("The Kerrowin Message"), width);
    // The blank before a soft break stays at the end of its line, unseen.
    EXPECT_EQ(words.lines(), (QStringList{"The Kerrowin ", "Message"}));

    const auto longWord = layoutOf(QString(60, QLatin1Char('x')), 60);
    ASSERT_GT(longWord.lineCount(), 1);
    EXPECT_EQ(longWord.lines().join(QString()), QString(60, QLatin1Char('x')));
}

TEST(FixedPitchText, ZeroWidthStillEnds)
{
    const auto layout = layoutOf(QStringLiteral("字字 ab"), 0);
    EXPECT_EQ(layout.lines().join(QString()).remove(QLatin1Char(' ')), QStringLiteral("字字ab"));
}

TEST(FixedPitchText, ClosingMarksNeverOpenALineNorOpeningMarksEndOne)
{
    const QFontMetrics metrics(fonts::designFont(fonts::Song, 9));
    // Each width holds the first line up to the unit that no longer fits.
    const auto upTo = [&](const QString& fits) { return metrics.horizontalAdvance(fits); };
    const BreakCase cases[] = {
        {"a full stop",
         QStringLiteral("甲乙丙。丁"),
         upTo(QStringLiteral("甲乙丙")),
         {QStringLiteral("甲乙"), QStringLiteral("丙。丁")}},
        {"a full stop and a closing quote",
         QStringLiteral("甲乙丙。”丁"),
         upTo(QStringLiteral("甲乙丙。")),
         {QStringLiteral("甲乙"), QStringLiteral("丙。”丁")}},
        {"a closing quote and a comma",
         QStringLiteral("甲乙丙”，丁"),
         upTo(QStringLiteral("甲乙丙”")),
         {QStringLiteral("甲乙"), QStringLiteral("丙”，丁")}},
        {"a question mark and a closing quote",
         QStringLiteral("甲乙丙？”丁"),
         upTo(QStringLiteral("甲乙丙？")),
         {QStringLiteral("甲乙"), QStringLiteral("丙？”丁")}},
        {"a bracket and a full stop",
         QStringLiteral("甲乙丙）。丁"),
         upTo(QStringLiteral("甲乙丙）")),
         {QStringLiteral("甲乙"), QStringLiteral("丙）。丁")}},
        {"an ellipsis",
         QStringLiteral("甲乙丙……丁"),
         upTo(QStringLiteral("甲乙丙…")),
         {QStringLiteral("甲乙"), QStringLiteral("丙……丁")}},
        {"a number before the run",
         QStringLiteral("得分10”，丁"),
         upTo(QStringLiteral("得分10”")),
         {QStringLiteral("得分"), QStringLiteral("10”，丁")}},
        {"a Latin word before the run",
         QStringLiteral("请用Kerrowin。”"),
         upTo(QStringLiteral("请用Kerrowin。")),
         {QStringLiteral("请用"), QStringLiteral("Kerrowin。”")}},
        {"an opening quote",
         QStringLiteral("他说：“好"),
         upTo(QStringLiteral("他说：“")),
         {QStringLiteral("他说："), QStringLiteral("“好")}},
        {"opening marks in a row",
         QStringLiteral("读过《「书"),
         upTo(QStringLiteral("读过《「")),
         {QStringLiteral("读过"), QStringLiteral("《「书")}},
        {"quotes that close and open",
         QStringLiteral("分为“狂”“狷”"),
         upTo(QStringLiteral("分为“狂”“")),
         {QStringLiteral("分为“狂”"), QStringLiteral("“狷”")}},
        {"both rules at one break",
         QStringLiteral("他说“是”。"),
         upTo(QStringLiteral("他说“是”")),
         {QStringLiteral("他说"), QStringLiteral("“是”。")}},
        // Where moving the break would leave a line empty, or reach past a
        // blank, the mark stays where it falls.
        {"a blank before the run",
         QStringLiteral("甲乙 。”丁"),
         upTo(QStringLiteral("甲乙 。")),
         {QStringLiteral("甲乙 "), QStringLiteral("。”丁")}},
        {"a line that holds only what the run would take",
         QStringLiteral("甲。”丁"),
         upTo(QStringLiteral("甲。")),
         {QStringLiteral("甲。"), QStringLiteral("”丁")}},
        {"a line of opening marks only",
         QStringLiteral("“《书》"),
         upTo(QStringLiteral("“《")),
         {QStringLiteral("“《"), QStringLiteral("书》")}},
    };
    expectBreaks(cases);
    // Ten ideographs fill a line: the marks take the ninth down with them.
    const int cell = metrics.horizontalAdvance(QStringLiteral("字"));
    EXPECT_EQ(layoutOf(QString(9, QChar(0x5B57)) + QStringLiteral("。”后"), cell * 10).lines(),
              (QStringList{QString(8, QChar(0x5B57)), QStringLiteral("字。”后")}));
}

TEST(FixedPitchText, NumbersAndLatinWordsAreNeverSplitByTheirPunctuation)
{
    const QFontMetrics metrics(fonts::designFont(fonts::Song, 9));
    // `width` holds the first line up to the punctuation, which then no
    // longer fits and has to take something down with it.
    const BreakCase cases[] = {
        {"the temperament scores in the medium message window's label, 5370 twips wide",
         QStringLiteral(
             "您的胆汁质得分为10；您的多血质得分为10；您的粘液质得分为10；您的抑郁质得分为0。"),
         358,
         {QStringLiteral("您的胆汁质得分为10；您的多血质得分为10；您的粘液质得分为"),
          QStringLiteral("10；您的抑郁质得分为0。")}},
        {"a negative score",
         QStringLiteral("您的多血质得分为-15；您的粘液质"),
         metrics.horizontalAdvance(QStringLiteral("您的多血质得分为-15")),
         {QStringLiteral("您的多血质得分为"), QStringLiteral("-15；您的粘液质")}},
        {"a one-digit negative score",
         QStringLiteral("您的抑郁质得分为-8；"),
         metrics.horizontalAdvance(QStringLiteral("您的抑郁质得分为-8")),
         {QStringLiteral("您的抑郁质得分为"), QStringLiteral("-8；")}},
        {"a positive sign",
         QStringLiteral("相差+5。"),
         metrics.horizontalAdvance(QStringLiteral("相差+5")),
         {QStringLiteral("相差"), QStringLiteral("+5。")}},
        {"a Latin word at the line's end",
         QStringLiteral("请用Kerrowin。"),
         metrics.horizontalAdvance(QStringLiteral("请用Kerrowin")),
         {QStringLiteral("请用"), QStringLiteral("Kerrowin。")}},
        // Only the punctuation can go down; it may not take part of the number.
        {"a number as wide as the line",
         QStringLiteral("1234567890。"),
         metrics.horizontalAdvance(QStringLiteral("1234567890")),
         {QStringLiteral("1234567890"), QStringLiteral("。")}},
        // Broken anyway, it fills each line; its last character keeps the
        // punctuation company.
        {"a number wider than a line",
         QStringLiteral("为12345678901234567890；"),
         metrics.horizontalAdvance(QStringLiteral("为123456789")),
         {QStringLiteral("为123456789"), QStringLiteral("0123456789"), QStringLiteral("0；")}},
    };
    expectBreaks(cases);
}

TEST(FixedPitchText, BreaksALongMixedTextWhereTheWholeLineMeasureDoes)
{
    const QString text = mixedText(6000);
    for (const QFont& font :
         {fonts::designFont(fonts::Song, 9), fonts::designFont(fonts::Kai, 10.5),
          fonts::designFont(fonts::ArialNarrow, 8.25, true)}) {
        for (const int width : {0, 6, 12, 13, 61, 200, 473, 2000}) {
            FixedPitchText layout;
            layout.setFont(font);
            layout.setWidth(width);
            layout.setText(text);
            const QStringList expected = referenceLines(text, font, width);
            const QStringList& lines = layout.lines();
            // The first line that differs, not thousands of lines of prose.
            const auto [got, wanted] =
                std::mismatch(lines.begin(), lines.end(), expected.begin(), expected.end());
            EXPECT_TRUE(got == lines.end() && wanted == expected.end())
                << font.family().toStdString() << " at " << width
                << " px: " << (got == lines.end() ? QString() : *got).toStdString() << " | "
                << (wanted == expected.end() ? QString() : *wanted).toStdString();
        }
    }
}

TEST(FixedPitchText, ParagraphsLaidOutInARowBreakAsEachAlone)
{
    const QFont font = fonts::designFont(fonts::ArialNarrow, 8.25, true);
    // Each pair meets where a measurement could leak from one paragraph into
    // the next: a kerned pair, a tab, a word, an ideograph.
    const struct {
        const char* what;
        QString first;
        QString second;
    } cases[] = {
        {"a kerned pair across the break", QStringLiteral("To Yo, WAVA"),
         QStringLiteral("VATAR To Yo, WAVE. AVATAR")},
        {"tabs on both sides", QStringLiteral("ab\tcd\t"), QStringLiteral("\tef gh\tij")},
        {"Chinese after Latin", QStringLiteral("Kerrowin Message"),
         QStringLiteral("星座是黄道十二宫的划分，10；")},
    };
    for (const auto& c : cases) {
        for (const int width : {12, 30, 61}) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << width << " px");
            const auto lines = [&](const QString& text) {
                FixedPitchText layout;
                layout.setFont(font);
                layout.setWidth(width);
                layout.setText(text);
                return layout.lines();
            };
            const QStringList first = lines(c.first);
            const QStringList second = lines(c.second);
            EXPECT_EQ(first, referenceLines(c.first, font, width));
            EXPECT_EQ(second, referenceLines(c.second, font, width));
            EXPECT_EQ(lines(c.first + QStringLiteral("\r\n") + c.second), first + second);
            EXPECT_EQ(lines(c.second + QStringLiteral("\n") + c.first), second + first);
        }
    }
}

TEST(FixedPitchText, FontsLaidOutInTurnEachBreakAsTheirOwn)
{
    // Fonts that differ in one thing each, and more sizes than a program shows,
    // taken back and forth.
    std::vector<QFont> fonts = {
        fonts::designFont(fonts::Song, 9), fonts::designFont(fonts::Song, 9, true),
        fonts::designFont(fonts::Kai, 9), fonts::designFont(fonts::ArialNarrow, 8.25),
        fonts::designFont(fonts::ArialNarrow, 8.25, true)};
    QFont unkerned = fonts::designFont(fonts::ArialNarrow, 8.25);
    unkerned.setKerning(false);
    fonts.push_back(unkerned);
    for (int pixels = 8; pixels < 28; ++pixels) {
        QFont sized = fonts::designFont(fonts::Song, 9);
        sized.setPixelSize(pixels);
        fonts.push_back(sized);
    }
    const QString text = mixedText(1200);
    const int width = 200;
    std::vector<QStringList> expected;
    expected.reserve(fonts.size());
    for (const QFont& font : fonts)
        expected.push_back(referenceLines(text, font, width));
    for (int round = 0; round < 2; ++round) {
        for (std::size_t n = 0; n < fonts.size(); ++n) {
            const std::size_t index = round == 0 ? n : fonts.size() - 1 - n;
            FixedPitchText layout;
            layout.setFont(fonts[index]);
            layout.setWidth(width);
            layout.setText(text);
            EXPECT_EQ(layout.lines(), expected[index])
                << fonts[index].toString().toStdString() << ", round " << round;
        }
    }
}

TEST(FixedPitchText, BreaksAsTheFontsOnHandMeasure)
{
    // A face the program's fonts leave out, added and taken away while the
    // program runs: until it comes another face draws its text, at other
    // widths, and the layout follows each change.
    const QString face = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const QFont font = fonts::designFont(QStringLiteral("DejaVu Sans"), 9);
    const QString text = QStringLiteral("The Kerrowin Message of 1999, Taurus and Aquarius");
    const int width = 110;
    const auto lines = [&] {
        FixedPitchText layout;
        layout.setFont(font);
        layout.setWidth(width);
        layout.setText(text);
        return layout.lines();
    };
    const QStringList withoutFace = referenceLines(text, font, width);
    EXPECT_EQ(lines(), withoutFace);
    const int added = QFontDatabase::addApplicationFont(face);
    ASSERT_GE(added, 0);
    const QStringList withFace = referenceLines(text, font, width);
    EXPECT_NE(withFace, withoutFace); // else this shows nothing
    EXPECT_EQ(lines(), withFace);
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(added));
    EXPECT_EQ(lines(), referenceLines(text, font, width));
}

TEST(FixedPitchText, AKernedCaptionFitsTheWidthItMeasures)
{
    // Sized to its text as a whole, kerning and all, a caption stays one line.
    const QFont font = fonts::designFont(fonts::ArialNarrow, 7.5);
    for (const QString& caption : {QStringLiteral("AVATAR"), QStringLiteral("To Yo, WAVE.")}) {
        FixedPitchText layout;
        layout.setFont(font);
        layout.setWidth(QFontMetrics(font).horizontalAdvance(caption));
        layout.setText(caption);
        EXPECT_EQ(layout.lines(), QStringList{caption});
    }
}

TEST(FixedPitchText, ACharacterBeyondTheBasicPlaneStaysWhole)
{
    // U+20000, a rare Chinese character, is two UTF-16 halves.
    const QString rare = QString::fromUcs4(U"\U00020000");
    for (const int width : {0, 12, 30}) {
        const auto layout = layoutOf(rare.repeated(7) + QStringLiteral("。"), width);
        EXPECT_EQ(layout.lines().join(QString()), rare.repeated(7) + QStringLiteral("。"));
        for (const QString& line : layout.lines())
            EXPECT_FALSE(!line.isEmpty() && line.front().isLowSurrogate()) << width << " px";
    }
}

TEST(FixedPitchText, PaintsWhatIsExposedAsAWholePaintDoesAndNothingFarOutside)
{
    // Forty lines, each a run of one character, so every line leaves ink.
    QString text;
    for (int line = 0; line < 40; ++line)
        text += QString(8, QChar(0x5B57 + line)) + QStringLiteral("\r\n");
    const auto layout = layoutOf(text, 200);
    const QRect area(0, 0, 200, layout.height());
    const auto painted = [&](const QRect& exposed) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        layout.paint(painter, area, exposed, Qt::black, FixedPitchText::Align::Left);
        return image;
    };
    const QImage whole = painted(area);
    // Two lines' worth, starting mid-line, as a scrolled viewport exposes.
    const QRect exposed(0, 20 * 12 + 5, 200, 24);
    const QImage part = painted(exposed);
    EXPECT_EQ(part.copy(exposed), whole.copy(exposed));
    // A line's glyphs may reach into its neighbours; beyond them nothing is drawn.
    const QImage blank = [&] {
        QImage image(area.width(), 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    for (int y = 0; y < area.height(); ++y) {
        if (y >= exposed.top() - 24 && y <= exposed.bottom() + 24)
            continue;
        ASSERT_EQ(part.copy(0, y, area.width(), 1), blank) << "row " << y;
    }
}

TEST(FixedPitchText, PrivateIndentationShowsAsAFullWidthBlank)
{
    const QString text = QString(2, QChar(0xE5E5)) + QStringLiteral("自然型");
    const auto layout = layoutOf(text, 200);
    EXPECT_EQ(layout.text(), text); // the text itself is kept as given
    EXPECT_EQ(layout.lines(), QStringList{QString(2, QChar(0x3000)) + QStringLiteral("自然型")});
}
