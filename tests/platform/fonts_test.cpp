#include "platform/fonts.h"

#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

TEST(Fonts, DesignedPointsBecomePixelsAt96Dpi)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {{9, 12}, {10.5, 14}, {8, 11}, {12, 16}, {14, 19}};
    for (const auto& c : cases) {
        EXPECT_EQ(fonts::pixelSizeForPoints(c.points), c.pixels) << c.points;
        EXPECT_EQ(fonts::designFont(fonts::Song, c.points).pixelSize(), c.pixels);
    }
}

TEST(Fonts, DesignedFamiliesFindAnInstalledChineseFont)
{
    const QStringList installed = {
        QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN"),
        QStringLiteral("AR PL KaitiM GB"), QStringLiteral("AR PL UKai CN"),
        QStringLiteral("WenQuanYi Zen Hei")};
    for (const QString& family : {fonts::Song, fonts::Kai}) {
        const QFontInfo info(fonts::designFont(family, 9));
        EXPECT_TRUE(installed.contains(info.family())) << info.family().toStdString();
    }
    EXPECT_EQ(QFontInfo(fonts::designFont(fonts::Song, 9)).family(),
              QStringLiteral("AR PL SungtiL GB"));
}
