/*
 * Checks the texts bla_texts gives for blood types 1 to 4. For each type the name must match, and
 * the summary must split on CRLF into a fixed heading and a paragraph with a fixed opening and
 * length. The test heading must be built around the type's name. Types outside 1 to 4 give an
 * empty summary, and the design sketch has a fixed length and opening.
 */
#include "bloodtype/bla_texts.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

TEST(BlaTexts, SummariesHaveTheirHeadingsLengthsAndOpenings)
{
    const struct {
        int type;
        const char* name;
        const char* heading;
        const char* opening;
        int length;
    } cases[] = {
        {1, "A型血", "对A型血型性格的一般说法是：", "A型：倔强，较理智谨慎", 39},
        {2, "B型血", "对B型血型性格的一般说法是：", "B型：乐观热情，脾气随和", 61},
        {3, "AB型血", "对AB型血型性格的一般说法是：", "因为是A、B的 复合型", 65},
        {4, "O型血", "对O型血型性格的一般说法是：", "0型：较自信、坚定、冷静", 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(bla_texts::typeName(c.type), QString::fromUtf8(c.name));
        const QStringList parts = bla_texts::summary(c.type).split(QStringLiteral("\r\n"));
        // Exactly one CRLF is allowed, so parts[1] below is always in range.
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0], QString::fromUtf8(c.heading));
        EXPECT_TRUE(parts[1].startsWith(QString::fromUtf8(c.opening)));
        // Length counts QString units of the paragraph alone, for example 39 for type 1, with the
        // heading and the CRLF excluded.
        EXPECT_EQ(parts[1].size(), c.length);
        EXPECT_EQ(bla_texts::testHeading(c.type),
                  QStringLiteral("2.您是") + QString::fromUtf8(c.name) +
                      QStringLiteral("，看看血型分析理论对你和他的组合有什么见解"
                                     "（选择他的血型，详细请参考血型组合分析）："));
    }
    // 0 and 5 sit just outside each end of the range, and -1 checks a negative type.
    for (int unknown : {0, 5, -1})
        EXPECT_TRUE(bla_texts::summary(unknown).isEmpty());
}

TEST(BlaTexts, TheDesignSketchIsTypeAsCharacter)
{
    const QString sketch = bla_texts::designSketch();
    EXPECT_EQ(sketch.size(), 83);
    EXPECT_TRUE(sketch.startsWith(QStringLiteral("       善解人意的A血型\r\n\r\n     ")));
}
