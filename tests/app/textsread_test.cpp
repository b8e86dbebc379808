/*
 * Asks every text reader for everything it can show, over each reader's full range of types,
 * topics, sections and entries, with the returned texts dropped. Only the asking counts: the test
 * then checks that every file in TextFile::everyFile had each of its sections asked for. So the
 * readers must run before the check, and a reader loop that stops short leaves sections unasked
 * and fails the test.
 */
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "bloodtype/bla_texts.h"
#include "bloodtype/blbase_texts.h"
#include "bloodtype/bloodanswers_texts.h"
#include "bloodtype/bloodprofiles_texts.h"
#include "bloodtype/pairs_texts.h"
#include "colour/cobase_texts.h"
#include "colour/cocha_texts.h"
#include "colour/colive_texts.h"
#include "colour/cowomen_texts.h"
#include "personality/fbase_texts.h"
#include "personality/fout_texts.h"
#include "personality/ftest_texts.h"
#include "shell/textfile.h"
#include "starprofiles/profiletexts.h"
#include "starsigns/stbase_texts.h"
#include "temperament/chbase_texts.h"
#include "temperament/chtest_texts.h"
#include "tests/support/printers.h"

namespace {

// Each reader asked for everything it can show.
void readBloodTypes()
{
    // Types run from 1 to TypeCount inclusive, and couple texts take every ordered pair: with four
    // types that is 16 calls.
    for (int type = 1; type <= bloodprofiles_texts::TypeCount; ++type) {
        bla_texts::summary(type);
        bla_texts::testHeading(type);
        bloodprofiles_texts::frames(type);
        bloodprofiles_texts::characterText(type);
        bloodprofiles_texts::loveText(type);
        bloodprofiles_texts::emotionText(type);
        bloodprofiles_texts::lifeText(type);
        // The character topics are numbered 1 to 3.
        for (int topic = 1; topic <= 3; ++topic)
            bloodanswers_texts::characterTopic(topic, type);
        for (int his = 1; his <= bloodprofiles_texts::TypeCount; ++his)
            bloodanswers_texts::coupleText(type, his);
    }
    bla_texts::designSketch();
    // Each answer key goes in as a string, one call per key.
    for (const char* option :
         {"oa", "ob", "oab", "oo", "oaa", "obb", "oaabb", "ooo", "oea", "oeb", "oeab", "oeo"})
        bloodanswers_texts::answer(QString::fromLatin1(option));
    // Sections are numbered from 1, but the entries within a section are counted from 0 up to that
    // section's own entryCount.
    for (int section = 1; section <= pairs_texts::SectionCount; ++section)
        for (int entry = 0; entry < pairs_texts::entryCount(section); ++entry)
            pairs_texts::pairText(section, entry);
    blbase_texts::article();
}

void readColours()
{
    cocha_texts::restLine();
    for (int button = 1; button <= cocha_texts::ColourCount; ++button)
        cocha_texts::colourReading(button);
    colive_texts::restText();
    for (int button = 1; button <= colive_texts::ColourCount; ++button)
        colive_texts::colourText(button);
    // Unlike the button loops above, which start at 1, the grid runs from 0 on both axes.
    for (int row = 0; row < cowomen_texts::RowCount; ++row)
        for (int column = 0; column < cowomen_texts::ColumnCount; ++column)
            cowomen_texts::cellText(row, column);
    cobase_texts::article();
}

void readPersonality()
{
    for (int n = 1; n <= ftest_texts::QuestionCount; ++n)
        ftest_texts::question(n);
    ftest_texts::note();
    for (int n = 1; n <= fout_texts::QuestionCount; ++n)
        fout_texts::question(n);
    // Types 1 to 5 have descriptions; the undecided case has its own text after them.
    for (int type = 1; type <= 5; ++type)
        fout_texts::description(type);
    fout_texts::undecided();
    fbase_texts::article();
}

void readTemperament()
{
    chtest_texts::statementList();
    chbase_texts::article();
}

void readStarSigns()
{
    // Every topic is asked for with every sign that starprofiles::signs gives.
    for (int topic = 0; topic < starprofiles::TopicCount; ++topic)
        for (const QString& sign : starprofiles::signs())
            starprofiles::profileText(topic, sign);
    stbase_texts::article();
}

} // namespace

// A section that no reader asks for is a text the program never shows: a key
// misspelt in the file, or a text whose reader is gone. Every file the
// program carries is read through its readers, and each of its sections must
// have been asked for; a file that no reader opened has all of them unasked.
TEST(ProgramTexts, EverySectionIsAskedForByAReader)
{
    readBloodTypes();
    readColours();
    readPersonality();
    readTemperament();
    readStarSigns();

    const QStringList files = TextFile::everyFile();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        // Opening the file here means a file that no reader opened is still judged, with all of
        // its sections unasked.
        const TextFile whole(file);
        EXPECT_EQ(TextFile::unaskedSections(file), QStringList()) << file.toStdString();
    }
}
