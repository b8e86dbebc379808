#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include "shell/programfolder.h"

// One running Kerrowin per program folder. Two instances on one folder would
// share temp/ and config/: the second one's load deletes the first one's
// answers and resets its counters. The first to start holds a lock file in
// the folder and listens on a local socket named after the folder; a later
// start asks it to come to the front and ends before it touches any file.
// The lock of a process that has died is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const ProgramFolder& folder);

    // Whether this process may use the folder: it holds the lock, or the
    // folder takes no lock at all (a folder that cannot be written takes no
    // temp/ either, so no other instance's answers can be lost there).
    bool owns() const { return owns_; }
    // Asks the owner to bring its windows to the front; false when it could
    // not be reached.
    bool askOwnerToShow() const;

signals:
    // Another start on this folder asked for the running program.
    void ShowRequested();

private:
    void answer();

    QLockFile lock_;
    QString serverName_;
    QLocalServer server_;
    bool owns_ = false;
};
