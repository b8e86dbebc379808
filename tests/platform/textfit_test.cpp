#include "tests/support/textfit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/textbox.h"
#include "tests/support/printers.h"

namespace {

// Four lines at the 12 px pitch: 48 px of text.
const QString FourLines = QStringLiteral("一\r\n二\r\n三\r\n四");

} // namespace

// The one measure of every fit check: the lines, 12 px each, within the text
// area the box itself gives, down to whatever covers its foot.
TEST(TextFit, ALineIsSeenOnlyWithinTheBoxsOwnTextArea)
{
    Form form("main", 8010, 5400);
    Label label(&form);
    label.Move(0, 0, 1500, 720); // 100 x 48 px
    label.setCaption(FourLines);
    EXPECT_EQ(linesCut(label), QStringList());

    // The text box keeps a pixel of air above its text, and its border more:
    // the same text in a box of the same size loses its last line.
    TextBox box(&form);
    box.setMultiLine(true);
    box.setBorder(false);
    box.Move(0, 0, 1500, 720);
    box.setText(FourLines);
    EXPECT_EQ(linesCut(box), QStringList{"4: 四"});
    box.Move(0, 0, 1500, 735);
    EXPECT_EQ(linesCut(box), QStringList());
    box.setBorder(true);
    EXPECT_EQ(linesCut(box), QStringList{"4: 四"});

    // Blanks below the area lose nothing; a line after them does.
    label.setCaption(FourLines + QStringLiteral("\r\n   "));
    EXPECT_EQ(linesCut(label), QStringList());
    label.setCaption(FourLines + QStringLiteral("\r\n\r\n五"));
    EXPECT_EQ(linesCut(label), QStringList{"6: 五"});

    // A control over the label's foot hides what runs under it; one beside
    // it, or hidden, hides nothing.
    label.setCaption(FourLines);
    QWidget cover(&form);
    cover.setGeometry(label.x() + 20, label.y() + 36, 40, 20);
    EXPECT_EQ(linesCut(label, &cover), QStringList{"4: 四"});
    cover.move(label.x() + label.width(), label.y() + 36);
    EXPECT_EQ(linesCut(label, &cover), QStringList());
    cover.move(label.x() + 20, label.y() + 36);
    cover.hide();
    EXPECT_EQ(linesCut(label, &cover), QStringList());
}
