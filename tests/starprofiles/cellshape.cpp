#include "tests/starprofiles/cellshape.h"

#include <algorithm>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "platform/fixedpitchtext.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "tests/support/linebreaks.h"

namespace {

using starprofiles::Window;

// The text's box in each window, in twips: the label's width and the height
// it may fill. msgmid2's label starts at Top 400 for the profiles and must
// end above the OK button at 2160; msgbig's panel is 4500 high.
struct Box {
    float width;
    float height;
};

Box boxOf(Window window)
{
    switch (window) {
    case Window::Msg:
        return {3375, 735};
    case Window::Msgmid:
        return {5370, 2700};
    case Window::Msgmid2:
        return {3975, 2160 - 400};
    case Window::Msgbig:
        return {6090, 4500};
    }
    return {};
}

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

    FixedPitchText layout;
    layout.setFont(fonts::designFont(fonts::Song, 9));
    const Box box = boxOf(shape.window);
    layout.setWidth(twips::toPixels(box.width));
    layout.setText(text);
    EXPECT_LE(layout.height(), twips::toPixels(box.height))
        << layout.lineCount() << " lines do not fit " << nameOf(shape.window);
    EXPECT_EQ(forbiddenLineBreaks(layout.lines()), QStringList()) << nameOf(shape.window);
}
