// Whole sessions of both companions as a user has them, with the real open
// dialog and the programs' own start-up.

#include <memory>
#include <optional>
#include <vector>

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/flashplayerbar.h"
#include "companions/musicplayer/musicplayerbar.h"
#include "platform/appsetup.h"
#include "platform/commondialog.h"
#include "platform/image.h"
#include "platform/mmcontrol.h"
#include "tests/companions/recordingflash.h"
#include "tests/companions/wavfile.h"
#include "tests/support/clicks.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/modalwindows.h"
#include "tests/support/printers.h"

namespace {

// Types `path` into the open dialog about to be shown and takes it; an empty
// path cancels.
void answerOpenDialog(const QString& path)
{
    whenModalShown([path](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        if (path.isEmpty()) {
            files->reject();
            return;
        }
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(files)->accept();
    });
}

// Everything under a folder, hidden files too.
QStringList contentsOf(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// The programs run with the home folder a fresh, empty one.
class CompanionSession : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(media.isValid());
        variables.push_back(
            std::make_unique<EnvironmentVariable>("HOME", QFile::encodeName(home.path())));
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            variables.push_back(std::make_unique<EnvironmentVariable>(name, std::nullopt));
        SetUpApplication();
    }

    void TearDown() override { variables.clear(); }

    std::vector<std::unique_ptr<EnvironmentVariable>> variables;
    QTemporaryDir home;
    QTemporaryDir media;
};

TEST_F(CompanionSession, LeavesTheHomeFolderUntouched)
{
    const QString song = media.filePath(QStringLiteral("歌 1.wav"));
    ASSERT_TRUE(writeToneWav(song, 1500));
    {
        const MMControl::EngineOptions quiet = {{"ao", "null"}, {"vo", "null"}};
        MusicPlayerBar quindle(std::make_unique<FileOpenDialog>(),
                               std::make_unique<MMControl>(nullptr, quiet));
        quindle.Show();
        answerOpenDialog(song);
        click(quindle.openm);
        EXPECT_EQ(quindle.curfile(), song);
        click(quindle.pausem);
        click(quindle.playm);
        answerOpenDialog({});
        click(quindle.openm);
        click(quindle.logo);
        click(quindle.exitm);
    }

    const QString movie = media.filePath(QStringLiteral("影片.swf"));
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FWS");
    file.close();
    {
        QStringList calls;
        FlashPlayerBar quindleF(std::make_unique<FileOpenDialog>(), RecordingFlash::maker(calls));
        quindleF.Show();
        answerOpenDialog(movie);
        click(quindleF.openm);
        EXPECT_TRUE(calls.contains(QStringLiteral("Movie=") + movie));
        click(quindleF.pausem);
        answerOpenDialog({});
        click(quindleF.openm);
        click(quindleF.exitm);
    }
    QTest::qWait(100);

    EXPECT_EQ(contentsOf(home.path()), QStringList());
}

TEST_F(CompanionSession, TheOpenDialogSpeaksChinese)
{
    QString lookIn;
    QString cancel;
    whenModalShown([&](QWidget* modal) {
        if (const auto* label = modal->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        if (const auto* buttons = modal->findChild<QDialogButtonBox*>()) {
            if (const QPushButton* button = buttons->button(QDialogButtonBox::Cancel))
                cancel = button->text();
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    FileOpenDialog dialog;
    dialog.ShowOpen();
    EXPECT_EQ(lookIn, QStringLiteral("查找范围："));
    EXPECT_EQ(cancel, QStringLiteral("取消"));
}

} // namespace
