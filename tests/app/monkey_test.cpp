/*
 * Two tests of the monkey harness. The first copies the built program's images and data into a
 * temporary program folder, then lets a seeded Monkey send random events with a time limit and
 * checks that it sent them all, that no check failed and that some questionnaire was finished. The
 * event count and seed come from the environment. The second feeds invalidStateFiles one file at a
 * time from a table of contents, each marked whole or not.
 */
#include <cstdio>
#include <cstring>

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/app/monkey.h"
#include "tests/support/printers.h"
#include "tests/support/testprogramfolder.h"

namespace {

// qEnvironmentVariableIntValue sets ok to false when the variable is unset or not an integer, so
// only then is the default used; a set value of "0" gives 0.
int fromEnvironment(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// The pictures and data of the built program folder, as a user's copy holds them.
void copyProgramFiles(const TestProgramFolder& folder)
{
    for (const char* name : {"/images", "/data"}) {
        QDirIterator files(QStringLiteral(KERROWIN_PROGRAM_FOLDER) + QLatin1String(name),
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            // Drops the build folder prefix by its length, so the build folder plus
            // "/images/a/b.png" becomes "/images/a/b.png", and that file's own folder "/images/a"
            // is passed to makeFolder before the copy.
            const QString relative =
                files.filePath().mid(qsizetype(std::strlen(KERROWIN_PROGRAM_FOLDER)));
            folder.makeFolder(QFileInfo(relative).path());
            folder.copyFromBuild(relative);
        }
    }
}

TEST(Monkey, RandomUseKeepsTheProgramWhole)
{
    // ./monkey.sh sets both for long runs.
    const int events = fromEnvironment("KERROWIN_MONKEY_EVENTS", 10000);
    const auto seed = std::uint32_t(fromEnvironment("KERROWIN_MONKEY_SEED", 1));
    TestProgramFolder folder;
    copyProgramFiles(folder);

    Monkey monkey(folder.folder(), seed);
    // The limit grows with the run: 10000 events give 10000 / 10 + 120 = 1120 seconds.
    const Monkey::Result result = monkey.run(events, std::chrono::seconds(events / 10 + 120));
    // The seed is printed with a failure so that the same run can be repeated through
    // KERROWIN_MONKEY_SEED.
    EXPECT_EQ(result.failure, QString()) << "seed " << seed;
    EXPECT_EQ(result.events, events);
    // The questionnaires' last questions, results and finished states are met too.
    EXPECT_GT(result.finishes, 0);
    // The QSet's order is unspecified, so the names are sorted for a steady listing.
    QStringList windows(result.windows.begin(), result.windows.end());
    windows.sort();
    std::printf("monkey: %d events, seed %u, %d program starts, %zu programs started from it, "
                "%d finished questionnaires, windows: %s\n",
                result.events, seed, result.starts, result.started.size(), result.finishes,
                qPrintable(windows.join(QLatin1Char(' '))));
}

TEST(Monkey, StateFileCheckKnowsEachFormat)
{
    const struct {
        const char* file;
        QByteArray content;
        bool whole;
    } cases[] = {
        {"/config/sta.dat", "1\r\n", true},      {"/config/sta.dat", "1", false},
        {"/config/sta.dat", "\"1\"\r\n", false}, {"/config/blopt.dat", " 3 \r\n", true},
        {"/config/blopt.dat", "3\r\n", false},   {"/temp/out.tem", "\"12\"\r\n", true},
        {"/temp/num.tem", "7\r\n", true},        {"/temp/selcha.tem", "x\r\n", false},
        {"/temp/12.tem", "-3\r\n", true},        {"/temp/12.tem", "", false},
        {"/temp/100.tem", "1\r\n", false},       {"/config/other.dat", "1\r\n", false},
        {"/config/selbl.dat", "ab\r\n", true},   {"/config/selbl.dat", "A\r\n", false},
    };
    // Each case gets a fresh folder, so the verdict is on its one file alone; whole means
    // invalidStateFiles returns an empty list.
    for (const auto& c : cases) {
        TestProgramFolder folder;
        folder.makeFolder(QStringLiteral("/temp"));
        folder.write(QString::fromLatin1(c.file), c.content);
        EXPECT_EQ(invalidStateFiles(folder.folder()).isEmpty(), c.whole)
            << c.file << " " << c.content.constData();
    }
}

} // namespace
