#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "shell/programfolder.h"

class QSocketNotifier;
struct stat;

// One running Kerrowin per program folder. Two instances on one folder would
// share temp/ and config/: the second one's load deletes the first one's
// answers and resets its counters. The first to start holds a lock file in
// the folder and listens on a local socket named after the folder; a later
// start asks it to come to the front and ends before it touches any file.
// The lock is the kernel's, on the file kerrowin.lock: it goes with its
// process, however that ends, and the file goes at a normal end and with a
// start that does not run. Where the file cannot be had (a folder that cannot
// be written, a lock file another user left), the socket's name alone tells
// whether another one runs. Both the name and a lock file left readable can
// be held by any user of the machine: the holder's user tells another
// user's process from a running program of ours.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class State {
        Owner,     // this process may use the folder
        Running,   // another process of this user on this folder is running
        OtherUser, // a process of another user holds the lock or the socket
        Unknown,   // whether another process holds the folder cannot be told
    };

    explicit SingleInstance(const ProgramFolder& folder);
    ~SingleInstance() override;

    State state() const { return state_; }
    bool owns() const { return state_ == State::Owner; }
    // Asks the owner to bring its windows to the front; false when it could
    // not be reached.
    bool askOwnerToShow() const;

signals:
    // Another start on this folder asked for the running program.
    void ShowRequested();

private:
    struct Caller;
    // Takes the socket's name; 0, or why it could not.
    int listen();
    // Whose process holds the folder: the socket's, else the lock's on the
    // file `lockedFile`, where one is given.
    State holder(const struct stat* lockedFile) const;
    void releaseLock();
    void answer();
    void read(Caller* caller);

    QByteArray lockPath_;
    int lock_ = -1;
    QByteArray address_;
    int listening_ = -1;
    QSocketNotifier* waiting_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;
    State state_ = State::Unknown;
};
