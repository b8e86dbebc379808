/*
 * Tests answers::DeleteAnswerFiles and answers::WithTempFolder on scratch program folders.
 * Deletion clears the numbered .tem entries in /temp of every kind, keeps the named counter files
 * and any folder that holds something, and does nothing when there is no /temp. WithTempFolder
 * runs a step once. If the step fails, it makes /temp and runs it a second time, and it reports
 * failure when that second try fails too.
 */
#include "shell/answerfiles.h"

#include <cstdint>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "shell/programfolder.h"
#include "shell/recordfiles.h"
#include "tests/support/testprogramfolder.h"

TEST(AnswerFiles, DeleteKeepsTheCounterFiles)
{
    TestProgramFolder tf;
    tf.makeFolder(QStringLiteral("/temp"));
    // Three numbered answer files beside three named ones. Only the numbered ones may go.
    for (const char* name : {"1.tem", "10.tem", "60.tem", "num.tem", "out.tem", "selcha.tem"})
        tf.write(QStringLiteral("/temp/") + QString::fromLatin1(name), "1\r\n");

    answers::DeleteAnswerFiles(tf.folder());

    EXPECT_EQ(QDir(tf.path(QStringLiteral("/temp"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("num.tem"), QStringLiteral("out.tem"),
                           QStringLiteral("selcha.tem")}));
}

TEST(AnswerFiles, DeleteClearsWhateverElseHoldsAnAnswerFilesName)
{
    TestProgramFolder tf;
    tf.makeFolder(QStringLiteral("/temp"));
    const QString temp = tf.path(QStringLiteral("/temp"));
    // Left there, each would refuse its statement's answer in every run.
    tf.makeFolder(QStringLiteral("/temp/30.tem"));
    // An empty folder, a FIFO and a link that leads nowhere, each under a numbered name. Every one
    // of them is expected to be gone afterwards.
    ASSERT_EQ(::mkfifo(QFile::encodeName(temp + QStringLiteral("/7.tem")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(temp + QStringLiteral("/nowhere"), temp + QStringLiteral("/8.tem")));
    // A folder that holds something is not ours to empty.
    tf.makeFolder(QStringLiteral("/temp/12.tem"));
    tf.write(QStringLiteral("/temp/12.tem/keep"), "x");

    answers::DeleteAnswerFiles(tf.folder());

    // System is in the filter so that a FIFO or a broken link left behind would still be listed.
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("12.tem")});
    EXPECT_EQ(tf.read(QStringLiteral("/temp/12.tem/keep")), QByteArray("x"));
}

TEST(AnswerFiles, DeleteWithoutTempFolderDoesNothing)
{
    TestProgramFolder tf;
    answers::DeleteAnswerFiles(tf.folder());
    EXPECT_FALSE(tf.exists(QStringLiteral("/temp")));
}

TEST(AnswerFiles, WithTempFolderCreatesTempAndRetriesOnce)
{
    TestProgramFolder tf;
    int attempts = 0;
    // The first write fails because /temp does not exist. WithTempFolder then makes it, and the
    // second try writes the record, so attempts ends at 2.
    const bool written = answers::WithTempFolder(tf.folder(), [&] {
        ++attempts;
        return records::WriteRecord(tf.path(QStringLiteral("/temp/out.tem")), std::int16_t(1));
    });
    EXPECT_TRUE(written);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(tf.read(QStringLiteral("/temp/out.tem")), QByteArray("1\r\n"));
}

TEST(AnswerFiles, WithTempFolderRunsOnceWhenTheStepSucceeds)
{
    TestProgramFolder tf;
    int attempts = 0;
    // A step that succeeds at once is not run again. /temp is not made, because the folder is
    // created only after a failure.
    EXPECT_TRUE(answers::WithTempFolder(tf.folder(), [&] { return ++attempts > 0; }));
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(tf.exists(QStringLiteral("/temp")));
}

TEST(AnswerFiles, WithTempFolderGivesUpAfterTwoAttempts)
{
    TestProgramFolder tf;
    // A file named temp stands where the folder should be: the folder cannot be
    // made and the write cannot go through it, whoever runs the test.
    tf.write(QStringLiteral("/temp"), "x");
    const struct {
        const char* name;
        ProgramFolder folder;
    } cases[] = {
        {"file named temp", tf.folder()},
        // temp/ alone is ours to make, never a missing program folder above it.
        {"missing program folder", ProgramFolder(tf.path(QStringLiteral("/gone")))},
    };
    // Both cases fail twice and stop there, with no third try.
    for (const auto& c : cases) {
        int attempts = 0;
        const bool written = answers::WithTempFolder(c.folder, [&] {
            ++attempts;
            return records::WriteRecord(c.folder.path(QStringLiteral("/temp/out.tem")),
                                        std::int16_t(1));
        });
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(attempts, 2) << c.name;
    }
    // The file named temp is left as it was, and the missing program folder is not made. Only temp
    // itself is ever created.
    EXPECT_EQ(tf.read(QStringLiteral("/temp")), QByteArray("x"));
    EXPECT_FALSE(tf.exists(QStringLiteral("/gone")));
}
