#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "shell/programfolder.h"

// A fresh program folder for one test: config/, data/ and images/ exist and are
// empty, temp/ does not. Removed with the fixture.
class TestProgramFolder {
public:
    TestProgramFolder();

    const ProgramFolder& folder() const { return folder_; }
    QString path(const QString& relative) const { return folder_.path(relative); }

    // Whole-file access for setting up and checking files byte for byte.
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    void makeFolder(const QString& relative) const;
    // Copies a file of the built program folder (pictures made by the workshop).
    void copyFromBuild(const QString& relative) const;

private:
    QTemporaryDir dir_;
    ProgramFolder folder_;
};
