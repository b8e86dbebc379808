#include "companions/bar/about.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>

#include <gtest/gtest.h>

#include "companions/bar/abouttexts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "tests/support/linebreaks.h"
#include "tests/support/printers.h"
#include "tests/support/textfit.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

AboutDesign quindleF()
{
    return {QStringLiteral("QUINDLEF"), QStringLiteral("Iico"), 4440, abouttexts::QuindleF(),
            QStringLiteral(":/pictures/quindlef/icon.pixels")};
}

TEST(AboutTexts, AreTheProgramsOwnLines)
{
    const struct {
        const char* program;
        const QStringList& lines;
        QString text;
    } boxes[] = {
        {"QuindleF", abouttexts::QuindleF(),
         QStringLiteral("            QUINDLE FLASH\r\n"
                        "  DEMO\r\n"
                        "  *显示播放文件名\r\n"
                        "  *完全免费\r\n"
                        "说明：\r\n"
                        "无窗口最小化，此软件仅限于Kerrowin1.25外挂使用，如果您以其它任何方式获得"
                        "本软件建议您下载安装Kerrowin1.25，以享受全部功能。\r\n"
                        "软件设计：Tevaro\r\n"
                        "有任何问题请致:\r\n"
                        "2004.8.02")},
        {"quindle", abouttexts::Quindle(),
         QStringLiteral(
             "            QUINDLE\r\n"
             "  DEMO\r\n"
             "  *支持MP3、MPG、AVI、WMV、WAV、ASF 格式\r\n"
             "  *单曲播放\r\n"
             "  *显示播放时间歌名\r\n"
             "  *可以设置是否将本窗口放在最前面（打开按钮的前一个按钮）\r\n"
             "  *完全免费\r\n"
             "说明：\r\n"
             "窗体无最小化，仅限于Kerrowin1.25娱乐使用，如果您以其它任何方式获得本软件"
             "建议您下载安装Kerrowin1.25，以享受全部功能。个人娱乐请下载1.00版本，免费。\r\n"
             "软件设计：Tevaro\r\n"
             "有任何问题请致:")},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.program);
        EXPECT_EQ(box.lines.join(CrLf), box.text);
    }
}

TEST(About, ShowsTheTextInAFixedToolWindowWithTheIconBelowIt)
{
    About about(quindleF());
    about.Load();
    EXPECT_EQ(about.objectName(), QStringLiteral("about"));
    EXPECT_EQ(about.Caption(), QStringLiteral("QUINDLEF"));
    EXPECT_EQ(about.size(), QSize(354, 189));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about.windowIcon().isNull());

    EXPECT_EQ(about.Labout->Caption(), abouttexts::QuindleF().join(CrLf));
    EXPECT_EQ(about.Labout->backStyle(), Label::BackStyle::Transparent);
    EXPECT_EQ(about.programIcon->objectName(), QStringLiteral("Iico"));
    EXPECT_EQ(about.programIcon->geometry(), QRect(296, 136, 48, 48));
    EXPECT_EQ(about.programIcon->Picture().size(), QSize(48, 48));
}

TEST(About, LongLinesWrapInsideTheLabelAndEveryLineFits)
{
    for (const QStringList* lines : {&abouttexts::QuindleF(), &abouttexts::Quindle()}) {
        AboutDesign design = quindleF();
        design.lines = *lines;
        About about(design);
        about.Show();
        const FixedPitchText& text = about.Labout->layout();
        SCOPED_TRACE(lines->first().toStdString());
        EXPECT_GT(text.lineCount(), lines->size()) << "the note line did not wrap";
        EXPECT_EQ(linesCut(*about.Labout), QStringList());
        for (const QString& line : text.lines())
            EXPECT_LE(QFontMetrics(text.font()).horizontalAdvance(line), about.Labout->width())
                << line.toStdString();
        EXPECT_EQ(forbiddenLineBreaks(text.lines()), QStringList());
    }
}

TEST(AboutBox, IsOneWindowWhileOpenAndNewAfterItWasClosed)
{
    AboutBox box(quindleF());
    EXPECT_EQ(box.window(), nullptr);
    box.Show();
    QPointer<About> first = box.window();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    box.Show();
    EXPECT_EQ(box.window(), first);
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        boxes += window->objectName() == QStringLiteral("about") && window->isVisible();
    EXPECT_EQ(boxes, 1);

    // Closing destroys the box; the next show builds it again, text and all.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(box.window(), nullptr);
    box.Show();
    ASSERT_TRUE(box.window());
    EXPECT_EQ(box.window()->Labout->Caption(), abouttexts::QuindleF().join(CrLf));
}

} // namespace
