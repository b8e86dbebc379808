/*
 * Checks how ProgramFolder builds paths from a folder that is plain, the root "/" or a drive root
 * "D:\\". path adds the relative text unchanged after the folder, even after a trailing separator;
 * registrationTarget adds no second separator after a root.
 */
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
        // Of these folders only "/" and "D:\\" count as roots.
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
    // After a root no extra separator is added, so "D:\\" gives "D:\\source/XPVScroll.ocx"; a
    // space in the folder is kept as it is.
    for (const auto& c : cases)
        EXPECT_EQ(ProgramFolder(QString::fromLatin1(c.folder)).registrationTarget(),
                  QString::fromLatin1(c.expected))
            << c.folder;
}
