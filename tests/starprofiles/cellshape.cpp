/*
 * Checks one star-profile text against its recorded shape: the window it belongs to, its length,
 * CR LF line breaks and, when given, each paragraph's length, the leading blanks of non-empty
 * paragraphs, and how the first one opens.
 */
#include "tests/starprofiles/cellshape.h"

#include <algorithm>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using starprofiles::Window;

// Names make a failed comparison print readable windows; a value outside the switch gives an empty
// name.
const char* nameOf(Window window)
{
    switch (window) {
    case Window::Msg:
        return "msg";
    case Window::Msgmid:
        return "msgmid";
    case Window::Msgmid2:
        return "msgmid2";
    case Window::Msgbig:
        return "msgbig";
    }
    return "";
}

int leadingBlanks(const QString& paragraph)
{
    int n = 0;
    // Only ASCII spaces are counted, not ideographic or other wide blanks.
    while (n < paragraph.size() && paragraph[n] == QLatin1Char(' '))
        ++n;
    return n;
}

} // namespace

void expectCellShape(const CellShape& shape)
{
    const QString sign = QString::fromLatin1(shape.sign);
    SCOPED_TRACE(QStringLiteral("topic %1, %2").arg(shape.topic).arg(sign).toStdString());
    EXPECT_EQ(nameOf(starprofiles::profileWindow(shape.topic, sign)), nameOf(shape.window));

    const QString text = starprofiles::profileText(shape.topic, sign);
    EXPECT_EQ(text.size(), shape.length);
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
    // Lines break only at CR LF.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]|\r$|^\n"))));
    if (!shape.paragraphs.empty()) {
        std::vector<int> lengths;
        for (const QString& paragraph : paragraphs)
            lengths.push_back(static_cast<int>(paragraph.size()));
        EXPECT_EQ(lengths, shape.paragraphs);
    }

    std::size_t filled = 0;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty())
            continue;
        if (!shape.blanks.empty()) {
            // Past its last entry the list repeats that entry, so blanks {0, 4} ask for 0 in the
            // first filled paragraph and 4 in every later one.
            const int wanted = shape.blanks[std::min(filled, shape.blanks.size() - 1)];
            EXPECT_EQ(leadingBlanks(paragraph), wanted) << "paragraph " << filled + 1;
        }
        if (filled == 0) {
            EXPECT_TRUE(paragraph.mid(leadingBlanks(paragraph))
                            .startsWith(QString::fromUtf8(shape.opening)))
                << paragraph.left(20).toStdString();
        }
        ++filled;
    }
}
