#include "bloodtype/pairs_texts.h"

#include <array>
#include <cstddef>

#include "shell/textfile.h"

namespace pairs_texts {

namespace {

// Section [s<section> e<entry>] of pairs.txt holds an entry's paragraphs,
// each with its own indentation. Section 3 writes the type letters
// full-width, the others half-width.
const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/bloodtype/pairs.txt"));
    return file;
}

QString key(int section, int entry)
{
    return QStringLiteral("s%1 e%2").arg(section).arg(entry);
}

enum Type { A, B, AB, O };

QString name(Type type)
{
    static const std::array<QString, 4> names = {QStringLiteral("A"), QStringLiteral("B"),
                                                 QStringLiteral("AB"), QStringLiteral("O")};
    return names[static_cast<std::size_t>(type)];
}

// The grid's cells: the columns are the man's type and the rows the woman's,
// both in the order A, B, AB, O. Cells 0 to 9 are the diagonal and the part
// right of it, so in the sections about unordered pairs each of them stands
// for its two types; cells 10 to 15 mirror the others for the couples.
struct Cell {
    Type man;
    Type woman;
};
constexpr std::array<Cell, 16> Cells = {{
    {A, A},
    {B, A},
    {AB, A},
    {O, A},
    {B, B},
    {AB, B},
    {O, B},
    {AB, AB},
    {O, AB},
    {O, O},
    {A, B},
    {A, AB},
    {B, AB},
    {A, O},
    {B, O},
    {AB, O},
}};

constexpr std::array<int, SectionCount> EntryCounts = {10, 10, 16, 10};

// An unordered pair is named in the order A, B, AB, O.
QString pairName(int entry, const QString& joiner, const QString& suffix)
{
    const Cell cell = Cells[static_cast<std::size_t>(entry)];
    const Type first = cell.man < cell.woman ? cell.man : cell.woman;
    const Type second = cell.man < cell.woman ? cell.woman : cell.man;
    return name(first) + suffix + joiner + name(second) + suffix;
}

QString heading(int section, int entry)
{
    QString words;
    if (section == 2) {
        words = pairName(entry, QStringLiteral("十"), QStringLiteral("型")) +
                QStringLiteral("（情人组合）");
    } else if (section == 3) {
        const Cell cell = Cells[static_cast<std::size_t>(entry)];
        words = QStringLiteral("男") + name(cell.man) + QStringLiteral("女") + name(cell.woman) +
                QStringLiteral("夫妻组合分析");
    } else {
        words = pairName(entry, QStringLiteral("+"), QString());
    }
    return QString(17, QLatin1Char(' ')) + words;
}

// The general notes open with the pair's label, which does not always put
// the man's type first. The note on AB and O is the longest and sits closer
// to the label's edge, without the two ideographic spaces.
QString generalNote(int entry)
{
    static const std::array<QString, 10> labels = {
        QStringLiteral("A-A"), QStringLiteral("A-B"),   QStringLiteral("AB-A"),
        QStringLiteral("A-O"), QStringLiteral("B-B"),   QStringLiteral("AB-B"),
        QStringLiteral("B-O"), QStringLiteral("AB-AB"), QStringLiteral("AB-O"),
        QStringLiteral("O-O"),
    };
    const QString& label = labels[static_cast<std::size_t>(entry)];
    const QString prefix = entry == 8
                               ? QStringLiteral("  ") + label + QLatin1Char(' ')
                               : QStringLiteral("    ") + label + QStringLiteral(" \u3000\u3000");
    return prefix + texts().paragraph(key(1, entry));
}

// The heading, then each paragraph after a blank line. In the A husband and
// A wife's text a blank line also closes the text, and in the AB husband and
// A wife's text the housework example runs on right under the claim it
// illustrates; the panel heights were set for both.
QString article(int section, int entry)
{
    const QString blankLine = QStringLiteral("\r\n\r\n");
    const bool runOn = section == 3 && entry == 2;
    QString text = heading(section, entry);
    const QStringList paragraphs = texts().paragraphs(key(section, entry));
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        text += (runOn && i == 3 ? QStringLiteral("\r\n") : blankLine) + paragraphs[i];
    if (section == 3 && entry == 0)
        text += blankLine;
    return text;
}

bool exists(int section, int entry)
{
    return section >= 1 && section <= SectionCount && entry >= 0 && entry < entryCount(section);
}

} // namespace

int entryCount(int section)
{
    if (section < 1 || section > SectionCount)
        return 0;
    return EntryCounts[static_cast<std::size_t>(section - 1)];
}

QString pairText(int section, int entry)
{
    if (!exists(section, entry))
        return {};
    return section == 1 ? generalNote(entry) : article(section, entry);
}

std::optional<float> pairHeight(int section, int entry)
{
    if (!exists(section, entry))
        return std::nullopt;
    using Heights = std::array<std::optional<float>, 16>;
    static const std::array<Heights, SectionCount> heights = {{
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, 1600.0f, std::nullopt},
        {4000.0f, 3000.0f, 3500.0f, 4600.0f, 5300.0f, 4700.0f, 5190.0f, 5000.0f, 4100.0f, 4800.0f},
        {8200.0f, 7500.0f, 9300.0f, 7700.0f, 7500.0f, 7500.0f, 7000.0f, 7100.0f, 7500.0f, 7800.0f,
         8200.0f, 7900.0f, 7000.0f, 8600.0f, 7500.0f, 7900.0f},
        {std::nullopt, 3500.0f, 3500.0f, 4000.0f, std::nullopt, 4000.0f, 4500.0f, std::nullopt,
         3500.0f, std::nullopt},
    }};
    return heights[static_cast<std::size_t>(section - 1)][static_cast<std::size_t>(entry)];
}

} // namespace pairs_texts
