#include "controls/propertybag.h"

#include <QFont>

#include <gtest/gtest.h>

#include "platform/colors.h"
#include "tests/support/printers.h"

TEST(PropertyBag, KeysMatchWithoutRegardToCase)
{
    PropertyBag bag;
    bag.WriteProperty("caption", QStringLiteral("返回"), QStringLiteral("0"));
    EXPECT_EQ(bag.ReadProperty("Caption", QStringLiteral("0")).toString(), QStringLiteral("返回"));
    bag.WriteProperty("CAPTION", QStringLiteral("退出"), QStringLiteral("0"));
    EXPECT_EQ(bag.keys(), QStringList{"CAPTION"}); // replaced, not doubled
    EXPECT_EQ(bag.ReadProperty("ForeColor", colors::ButtonText).toUInt(), colors::ButtonText);
}

TEST(PropertyBag, AValueEqualToItsWriteDefaultIsNotStored)
{
    const struct {
        const char* what;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    } cases[] = {
        {"zero against the empty default", 0, QVariant(), false},
        {"one against the empty default", 1, QVariant(), true},
        {"False against the empty default", false, QVariant(), false},
        {"empty text against the empty default", QString(), QVariant(), false},
        {"the caption 0 against \"0\"", QStringLiteral("0"), QStringLiteral("0"), false},
        {"a caption against \"0\"", QStringLiteral("确定"), QStringLiteral("0"), true},
        {"True against the empty text", true, QString(), true},
        {"False against the empty text", false, QString(), true},
        {"True against True", true, true, false},
        {"a colour against its default", colors::ButtonText, colors::ButtonText, false},
        {"another colour", 0u, colors::ButtonText, true},
        {"the same font", QFont("宋体", 9), QFont("宋体", 9), false},
        {"another font", QFont("宋体", 12), QFont("宋体", 9), true},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.WriteProperty("key", c.value, c.defaultValue);
        EXPECT_EQ(bag.contains("key"), c.stored) << c.what;
    }
}

TEST(PropertyBag, KeysKeepTheirWriteOrder)
{
    PropertyBag bag;
    bag.WriteProperty("style", 1);
    bag.WriteProperty("caption", QStringLiteral("基础"), QStringLiteral("0"));
    bag.WriteProperty("Enabled", true, QString());
    EXPECT_EQ(bag.keys(), (QStringList{"style", "caption", "Enabled"}));
    EXPECT_FALSE(bag.ReadProperty("missing").isValid());
}
