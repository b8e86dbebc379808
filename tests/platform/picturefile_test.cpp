/*
 * Tests that LoadPictureFile picks the decoder from a file's bytes rather than its name and, on
 * each failure shown here, leaves the Image's earlier picture in place. It also checks that
 * reading an unchanged file again shares the picture already decoded, while a rewritten or
 * replaced file is decoded again. It checks that a FIFO is refused. ReadPictureResource must give
 * one entry per animation frame with its delay, one for a still picture and none for a missing
 * file. Each test builds its files in a fresh TestProgramFolder from solid-colour samples.
 */
#include "platform/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "assets/gifwriter.h"
#include "platform/image.h"
#include "tests/support/unusualfiles.h"
#include "tests/support/testprogramfolder.h"

namespace {

// Each sample is a single colour, so any one pixel, such as (5, 5), identifies which picture was
// loaded.
QImage sample(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PictureFile, FormatFollowsContentNotName)
{
    TestProgramFolder folder;
    // A JPEG goes under a .rar name and a GIF under a .jpg name, so only content sniffing can
    // decode either.
    ASSERT_TRUE(sample(Qt::red, {40, 30}).save(folder.path("/data/sa.rar"), "JPEG"));
    ASSERT_TRUE(saveGif(sample(Qt::blue, {20, 10}), folder.path("/images/pic.jpg")));

    Image image(nullptr);
    ASSERT_TRUE(LoadPictureFile(folder.path("/data/sa.rar"), image));
    EXPECT_EQ(image.Picture().size(), QSize(40, 30));
    EXPECT_FLOAT_EQ(image.Width(), 600);
    ASSERT_TRUE(LoadPictureFile(folder.path("/images/pic.jpg"), image));
    // The colour, not just the size, shows the second load replaced the first picture in the same
    // Image.
    EXPECT_EQ(image.Picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST(PictureFile, FailureKeepsThePreviousPicture)
{
    TestProgramFolder folder;
    ASSERT_TRUE(sample(Qt::green, {16, 16}).save(folder.path("/images/ok.png"), "PNG"));
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same 4096 noise bytes on every run, so a failure can be reproduced.
    QRandomGenerator random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    folder.write("/data/noise.rar", noise);
    folder.write("/data/empty.rar", {});
    // The first 40 bytes of a PNG keep its signature but cut off the image data.
    QByteArray truncated = folder.read("/images/ok.png").left(40);
    folder.write("/data/cut.rar", truncated);
    // A good picture followed by far more than any picture holds: sparse, so
    // the test itself stays small on disk.
    QFile huge(folder.path("/data/huge.rar"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_EQ(huge.write(folder.read("/images/ok.png")), folder.read("/images/ok.png").size());
    // 17 * 1024 * 1024 = 17,825,792 bytes, with zeros after the valid PNG.
    ASSERT_TRUE(huge.resize(qint64{17} * 1024 * 1024));
    huge.close();

    Image image(nullptr);
    ASSERT_TRUE(LoadPictureFile(folder.path("/images/ok.png"), image));
    // The last path is a directory, not a file.
    for (const char* bad : {"/data/missing.rar", "/data/noise.rar", "/data/empty.rar",
                            "/data/cut.rar", "/data/huge.rar", "/data"}) {
        EXPECT_FALSE(LoadPictureFile(folder.path(QString::fromLatin1(bad)), image)) << bad;
        // A 16x16 size means the green picture from ok.png survived the failed load.
        EXPECT_EQ(image.Picture().size(), QSize(16, 16)) << bad;
    }
}

// A file read again as it is gives the picture already decoded, shared; a
// file rewritten or replaced in the meantime is read afresh.
TEST(PictureFile, AFileReadAgainUnchangedGivesThePictureAlreadyRead)
{
    TestProgramFolder folder;
    const QString path = folder.path("/images/flower.jpg");
    // A bitmap's size follows from its width and height alone.
    ASSERT_TRUE(sample(Qt::red, {40, 30}).save(path, "BMP"));
    Image first(nullptr);
    Image second(nullptr);
    ASSERT_TRUE(LoadPictureFile(path, first));
    ASSERT_TRUE(LoadPictureFile(path, second));
    // Equal cache keys mean both Images hold one decoded picture rather than two separate decodes.
    EXPECT_EQ(first.Picture().cacheKey(), second.Picture().cacheKey());

    // Rewritten in place at once, at the same size, and replaced by another file.
    QByteArray blue;
    QBuffer buffer(&blue);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sample(Qt::blue, {40, 30}).save(&buffer, "BMP"));
    // Same byte count, so the file's size alone cannot reveal the rewrite.
    ASSERT_EQ(blue.size(), folder.read("/images/flower.jpg").size());
    {
        QFile same(path);
        // ReadWrite overwrites the existing file in place, without first truncating it.
        ASSERT_TRUE(same.open(QIODevice::ReadWrite));
        ASSERT_EQ(same.write(blue), blue.size());
    }
    ASSERT_TRUE(LoadPictureFile(path, second));
    EXPECT_EQ(second.Picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
    ASSERT_TRUE(sample(Qt::green, {20, 10}).save(folder.path("/images/new.png"), "PNG"));
    // The file is removed and a different one renamed into its path, giving a new file of another
    // size.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(folder.path("/images/new.png"), path));
    ASSERT_TRUE(LoadPictureFile(path, second));
    EXPECT_EQ(second.Picture().size(), QSize(20, 10));
    // The first keeps what it was given.
    EXPECT_EQ(first.Picture().toImage().pixelColor(5, 5), QColor(Qt::red));
}

TEST(PictureFile, AFifoIsNoPictureFile)
{
    // Opened, it would wait for a writer; the feeder hands it a whole picture.
    QByteArray picture;
    QBuffer buffer(&picture);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sample(Qt::red, {40, 30}).save(&buffer, "JPEG"));
    TestProgramFolder folder;
    ASSERT_TRUE(sample(Qt::green, {16, 16}).save(folder.path("/images/ok.png"), "PNG"));
    const FifoFeeder fifo(folder.path("/data/sa.rar"), picture);
    ASSERT_TRUE(folder.exists("/data/sa.rar"));

    Image image(nullptr);
    ASSERT_TRUE(LoadPictureFile(folder.path("/images/ok.png"), image));
    // The load must fail here rather than block waiting on the pipe.
    EXPECT_FALSE(LoadPictureFile(folder.path("/data/sa.rar"), image));
    EXPECT_EQ(image.Picture().size(), QSize(16, 16));
}

TEST(PictureFile, AResourceReadsWithEveryFrameAndItsDelay)
{
    TestProgramFolder folder;
    // The two frames differ in colour and delay, 80 and 120 ms, so order and timing can both be
    // checked.
    const GifFrame frames[] = {{sample(Qt::red, {9, 8}), {0, 0}, 80},
                               {sample(Qt::blue, {9, 8}), {0, 0}, 120}};
    ASSERT_TRUE(saveAnimatedGif(frames, folder.path("/images/beat.gif")));
    ASSERT_TRUE(sample(Qt::green, {4, 4}).save(folder.path("/images/still.png")));

    const QList<PictureFrame> animated = ReadPictureResource(folder.path("/images/beat.gif"));
    ASSERT_EQ(animated.size(), 2);
    EXPECT_EQ(animated[0].delayMs, 80);
    EXPECT_EQ(animated[1].delayMs, 120);
    EXPECT_EQ(animated[1].picture.toImage().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(ReadPictureResource(folder.path("/images/still.png")).size(), 1);
    // A missing file yields an empty list, not an error value.
    EXPECT_TRUE(ReadPictureResource(folder.path("/images/none.gif")).isEmpty());
}
