/*
 * Gives each test a temporary folder as a ProgramFolder, with whole-file helpers that resolve
 * relative paths through it.
 */
#include "tests/support/testprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TestProgramFolder::TestProgramFolder() : folder_(dir_.path())
{
    EXPECT_TRUE(dir_.isValid());
    for (const char* sub : {"/config", "/data", "/images"})
        makeFolder(QString::fromLatin1(sub));
}

QByteArray TestProgramFolder::read(const QString& relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file reads as empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TestProgramFolder::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

void TestProgramFolder::write(const QString& relative, const QByteArray& bytes) const
{
    QFile file(path(relative));
    // An ASSERT here returns only from this helper; the calling test records the failure and goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void TestProgramFolder::makeFolder(const QString& relative) const
{
    ASSERT_TRUE(QDir().mkpath(path(relative))) << relative.toStdString();
}

void TestProgramFolder::copyFromBuild(const QString& relative) const
{
    const QString source = QStringLiteral(KERROWIN_PROGRAM_FOLDER) + relative;
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path(relative));
    ASSERT_TRUE(QFile::copy(source, path(relative))) << source.toStdString();
}
