#include <QDir>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include "platform/picturepaths.h"

namespace {

void expectPicture(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    QImageReader reader(path);
    // The program folder's alternative picture is a JPEG by another name.
    reader.setDecideFormatFromContent(true);
    EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
}

// A window that names a picture the build never delivered shows an empty
// place, with no error anywhere: every name the windows use must be there.
TEST(PicturePaths, NameResourcesCompiledIntoThePrograms)
{
    for (const QLatin1StringView name : pictures::Resources)
        expectPicture(name);
}

TEST(PicturePaths, NameFilesOfTheBuiltProgramFolder)
{
    for (const QLatin1StringView name : pictures::ProgramFolderFiles)
        expectPicture(QStringLiteral(KERROWIN_PROGRAM_FOLDER) + name);
}

} // namespace
