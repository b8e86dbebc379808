#include "shell/programfolder.h"

#include <gtest/gtest.h>

TEST(ProgramFolder, PathsAppendTheRelativePath)
{
    const struct {
        const char* folder;
        const char* relative;
        const char* expected;
        bool root;
    } cases[] = {
        {"/opt/Apps/Tool", "/config/sta.dat", "/opt/Apps/Tool/config/sta.dat", false},
        {"/", "/config/sta.dat", "//config/sta.dat", true}, // the doubled separator reads as one
        {"D:\\", "/config/sta.dat", "D:\\/config/sta.dat", true},
        {"D:\\Apps", "/data/a.txt", "D:\\Apps/data/a.txt", false},
    };
    for (const auto& c : cases) {
        const ProgramFolder folder(QString::fromLatin1(c.folder));
        EXPECT_EQ(folder.path(QString::fromLatin1(c.relative)), QString::fromLatin1(c.expected))
            << c.folder;
        EXPECT_EQ(folder.isRoot(), c.root) << c.folder;
    }
}

TEST(ProgramFolder, RegistrationTargetHasOneSeparatorAfterARoot)
{
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"/opt/Apps/Tool", "/opt/Apps/Tool/source/XPVScroll.ocx"},
        {"/opt/My Apps", "/opt/My Apps/source/XPVScroll.ocx"},
        {"/", "/source/XPVScroll.ocx"},
        {"D:\\", "D:\\source/XPVScroll.ocx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramFolder(QString::fromLatin1(c.folder)).registrationTarget(),
                  QString::fromLatin1(c.expected))
            << c.folder;
}

TEST(ProgramFolder, AnswerFileOfAQuestionNumber)
{
    const ProgramFolder folder(QStringLiteral("/opt/Apps/Tool"));
    EXPECT_EQ(folder.answerFile(7), QStringLiteral("/opt/Apps/Tool/temp/7.tem"));
    EXPECT_EQ(folder.answerFile(12), QStringLiteral("/opt/Apps/Tool/temp/12.tem"));
}

TEST(ProgramFolder, AnswerFileOfACounterTextTakesOnlyPlainDigits)
{
    const ProgramFolder folder(QStringLiteral("/opt/Apps/Tool"));
    const struct {
        QString counter;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("12"), QStringLiteral("/opt/Apps/Tool/temp/12.tem")},
        {QStringLiteral("7"), QStringLiteral("/opt/Apps/Tool/temp/7.tem")},
        {QStringLiteral("012"), QStringLiteral("/opt/Apps/Tool/temp/012.tem")}, // unchanged
        {QStringLiteral("12345"), QStringLiteral("/opt/Apps/Tool/temp/12345.tem")},
        {QStringLiteral("123456"), std::nullopt},
        {QStringLiteral("../x"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral(" 5"), std::nullopt},
        {QStringLiteral("5 "), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("+1"), std::nullopt},
        {QStringLiteral("1/2"), std::nullopt},
        {QString(QChar(0x0663)), std::nullopt}, // a digit, but not an ASCII one
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder.answerFile(c.counter), c.expected) << c.counter.toStdString();
}
