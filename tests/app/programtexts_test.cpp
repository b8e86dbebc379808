#include <QFile>

#include <gtest/gtest.h>

#include "shell/textfile.h"

// The glyph warm-up draws the characters of every text the program has; a
// topic whose files it missed would meet its glyphs unrendered.
TEST(ProgramTexts, EveryTopicsFilesAreListed)
{
    const QStringList files = TextFile::everyFile();
    for (const char* file : {":/texts/personality/fbase.txt", ":/texts/temperament/chbase.txt",
                             ":/texts/bloodtype/pairs.txt", ":/texts/colour/cowomen.txt",
                             ":/texts/starsigns/stbase.txt", ":/texts/starprofiles/topic01.txt"}) {
        EXPECT_TRUE(files.contains(QString::fromLatin1(file))) << file;
    }
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.startsWith(QLatin1String(":/texts/")));
        EXPECT_GT(QFile(file).size(), 0);
    }
}
