#include <algorithm>

#include <QDir>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

// Every folder's pictures.h, gathered by the build.
#include "everypicturename.h"
#include "platform/image.h"
#include "platform/picturename.h"

namespace {

void expectPicture(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    QImageReader reader(path);
    // The program folder's alternative picture is a JPEG by another name.
    reader.setDecideFormatFromContent(true);
    EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
}

// As the windows read it.
void expectCompiledIn(const QString& resource)
{
    SCOPED_TRACE(resource.toStdString());
    EXPECT_FALSE(ReadPictureResource(resource).isEmpty());
}

bool isResource(QLatin1StringView name)
{
    return name.startsWith(QLatin1StringView(":/"));
}

// A window that names a picture the build never delivered shows an empty
// place, with no error anywhere: every name the windows use must be there.
TEST(PicturePaths, NameResourcesCompiledIntoThePrograms)
{
    const auto& names = pictures::everyName();
    ASSERT_TRUE(std::any_of(names.begin(), names.end(), isResource));
    for (const QLatin1StringView name : names) {
        if (isResource(name))
            expectCompiledIn(name);
    }
}

TEST(PicturePaths, NameFilesOfTheBuiltProgramFolder)
{
    const auto& names = pictures::everyName();
    ASSERT_FALSE(std::all_of(names.begin(), names.end(), isResource));
    for (const QLatin1StringView name : names) {
        if (!isResource(name))
            expectPicture(QStringLiteral(KERROWIN_PROGRAM_FOLDER) + name);
    }
}

} // namespace
