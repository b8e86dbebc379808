#include "personality/fbase.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include "personality/fbase_texts.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/linebreaks.h"
#include "tests/support/textfit.h"

namespace {

class FbaseWindow : public ProgramWindowsTest {
protected:
    TheoryPage* fbase() { return window<TheoryPage>("fbase"); }
};

} // namespace

TEST_F(FbaseWindow, TheWholeArticleFitsItsHeightAndEveryLineIsWhole)
{
    // Measured as the reader sees it: on screen, at the box's own width.
    fbase()->Show();
    const TextBox* text = fbase()->viewer.text;
    const FixedPitchText& layout = text->layout();
    EXPECT_EQ(layout.pitch(), 12);
    EXPECT_EQ(linesCut(*text), QStringList());
    EXPECT_EQ(forbiddenLineBreaks(layout.lines()), QStringList());

    // The rules and the table's lines each fit on one line of the box, and the
    // table's trait phrases start under the header's.
    const QStringList shown = layout.lines();
    const QStringList lines = fbase_texts::article().split(QStringLiteral("\r\n"));
    const QFontMetrics metrics(layout.font());
    const qsizetype header = lines.indexOf(QStringLiteral("功能 心态 代 表    个性特点"));
    ASSERT_GE(header, 0);
    const int traitColumn = metrics.horizontalAdvance(
        lines[header].left(lines[header].indexOf(QStringLiteral("个性特点"))));
    EXPECT_TRUE(shown.contains(lines.first()));
    for (qsizetype i = header; i < header + 9; ++i) {
        EXPECT_TRUE(shown.contains(lines[i])) << lines[i].toStdString();
        if (i == header)
            continue;
        const qsizetype trait = lines[i].lastIndexOf(QLatin1Char(' ')) + 1;
        EXPECT_EQ(metrics.horizontalAdvance(lines[i].left(trait)), traitColumn)
            << lines[i].toStdString();
    }
}
