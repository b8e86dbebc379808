#include "bloodtype/bla.h"

#include <QDir>

#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/smartnetxpbutton.h"
#include "shell/main.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

class BlaOpening : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
    Bla* bla() { return window<Bla>("bla"); }
};

} // namespace

TEST_F(BlaOpening, MenuEntrySevenBringsThePicturesAndStoresTypeA)
{
    folder.copyFromBuild("/images/heart.jpg");
    folder.copyFromBuild("/images/flower.jpg");
    folder.write("/config/blopt.dat", " 3 \r\n");
    Main* m = main();
    m->Show();

    m->SmartNetXpButton1_ItemClick(7);

    EXPECT_TRUE(bla()->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(bla()->Image3->Picture().isNull());
    EXPECT_FALSE(bla()->im->Picture().isNull());
    EXPECT_EQ(folder.read("/config/blopt.dat"), QByteArray(" 1 \r\n"));
    EXPECT_FALSE(bla()->SmartNetXpButton1[7]->ItemEnabled());
}

TEST_F(BlaOpening, MissingPicturesAndAnUnwritableFolderStillOpenTheWindow)
{
    ASSERT_TRUE(QDir(folder.path("/config")).removeRecursively());
    Main* m = main();
    m->Show();

    m->SmartNetXpButton1_ItemClick(7);

    EXPECT_TRUE(bla()->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(bla()->Image3->Picture().isNull());
    EXPECT_TRUE(bla()->im->Picture().isNull());
    EXPECT_FALSE(bla()->SmartNetXpButton1[7]->ItemEnabled());
    EXPECT_FALSE(folder.exists("/config"));
}
