#include "platform/commondialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/modalwindows.h"
#include "tests/support/printers.h"

namespace {

TEST(CommonDialog, FiltersBecomeQtNameFilters)
{
    const struct {
        QString filter;
        QStringList nameFilters;
    } cases[] = {
        {QStringLiteral("Flash动画（＊.swf）|*.swf"),
         {QStringLiteral("Flash动画（＊.swf） (*.swf)")}},
        {QStringLiteral("支持mp3 mpg avi wav asf wmv文件|*.*"),
         {QStringLiteral("支持mp3 mpg avi wav asf wmv文件 (*)")}},
        {QStringLiteral("Pictures|*.jpg;*.gif|All|*.*"),
         {QStringLiteral("Pictures (*.jpg *.gif)"), QStringLiteral("All (*)")}},
        {QStringLiteral("Movies|*.swf|Lonely description"), {QStringLiteral("Movies (*.swf)")}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(nameFiltersOf(c.filter), c.nameFilters);
    }
}

class FileOpenDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(movie);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("FWS");
        dialog.setDialogTitle(QStringLiteral("打开文件"));
        dialog.setFilter(QStringLiteral("Flash动画（＊.swf）|*.swf"));
    }

    QTemporaryDir folder;
    const QString movie = folder.filePath(QStringLiteral("影片 1.swf"));
    FileOpenDialog dialog;
};

TEST_F(FileOpenDialogTest, GivesTheChosenFilesFullPath)
{
    QString title;
    QStringList nameFilters;
    whenModalShown([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        title = files->windowTitle();
        nameFilters = files->nameFilters();
        // As a user does: open the folder, type the name. Selecting the file
        // through the dialog misses it when its name box already has the focus.
        files->setDirectory(folder.path());
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(movie).fileName());
        static_cast<QDialog*>(files)->accept();
    });
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), movie);
    EXPECT_EQ(title, QStringLiteral("打开文件"));
    EXPECT_EQ(nameFilters, QStringList{QStringLiteral("Flash动画（＊.swf） (*.swf)")});
}

TEST_F(FileOpenDialogTest, ACancelLeavesTheFileNameEmpty)
{
    dialog.setFileName(movie);
    whenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    dialog.ShowOpen();
    EXPECT_TRUE(dialog.FileName().isEmpty());
}

} // namespace
