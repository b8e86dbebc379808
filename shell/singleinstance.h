#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "shell/programfolder.h"

class QSocketNotifier;

// One running Kerrowin per program folder. Two instances on one folder would
// share temp/ and config/: the second one's load deletes the first one's
// answers and resets its counters. The first to start holds a lock file in
// the folder and listens on a local socket named after the folder; a later
// start asks it to come to the front and ends before it touches any file.
// The lock is the kernel's, on the file kerrowin.lock: it goes with its
// process, however that ends, and the file goes at a normal end.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const ProgramFolder& folder);
    ~SingleInstance() override;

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
    struct Caller;
    void answer();
    void read(Caller* caller);

    QByteArray lockPath_;
    int lock_ = -1;
    QByteArray address_;
    int listening_ = -1;
    QSocketNotifier* waiting_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;
    bool owns_ = false;
};
