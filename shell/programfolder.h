#pragma once

#include <QString>

// The folder every data file of the main program lives under. Paths are formed
// by plain appending of a relative path that begins with "/": at the file-system
// root the separator doubles, which the file system reads as one.
class ProgramFolder {
public:
    explicit ProgramFolder(QString folder);

    // The folder of the running executable, which may become the working
    // folder (enterApplicationFolder()): called once, at start.
    static ProgramFolder enterApplicationFolder();

    const QString& text() const { return folder_; }
    bool isRoot() const;

    QString path(const QString& relative) const;

    // The scroll-bar component handed to the registration tool at every start. At
    // a root the folder already ends in its separator, so none is added.
    QString registrationTarget() const;

private:
    QString folder_;
};
