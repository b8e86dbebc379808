#include "platform/glyphwarmup.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/testprogramfolder.h"

// The warm-up reads its files and draws their characters from the event
// loop, and ends; a file it cannot read is passed over.
TEST(GlyphWarmUp, DrawsTheCharactersOfItsFilesAndEnds)
{
    TestProgramFolder folder;
    folder.write("/a.txt", QByteArray("[a]\n天蝎座的夜，星光 12 and 𠀀\n"));
    folder.write("/empty.txt", QByteArray());
    GlyphWarmUp glyphs(fonts::designFont(fonts::Song, 9), [&folder] {
        return QStringList{folder.path("/a.txt"), folder.path("/none.txt"),
                           folder.path("/empty.txt")};
    });
    QSignalSpy finished(&glyphs, &GlyphWarmUp::Finished);
    QCoreApplication::processEvents();
    EXPECT_FALSE(glyphs.finished()) << "it waits to be started";

    glyphs.start();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(glyphs.finished());
    // Started again, a finished warm-up does nothing.
    glyphs.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 1);
}
