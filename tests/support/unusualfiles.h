#pragma once

#include <thread>

#include <QByteArray>
#include <QString>

// A FIFO in place of a file, with a writer that answers every reader: whoever
// opens it for reading is given `bytes` and then the end. A reader that waits
// on a FIFO therefore reads those bytes instead of hanging, and the test sees
// that it read what it should have refused.
class FifoFeeder {
public:
    FifoFeeder(const QString& path, const QByteArray& bytes);
    ~FifoFeeder();
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

private:
    QString path_;
    std::jthread writer_;
};

// While it lives, file access from the calling thread follows the permission
// bits even for root: the capabilities that override them are dropped from
// the thread's effective set and given back at the end. Without them a
// folder of mode 0555 takes no new file, as it would for any other user.
// access(2) asks with the real user and still answers as it does for root.
class PermissionBitsBind {
public:
    PermissionBitsBind();
    ~PermissionBitsBind();
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

    bool holds() const { return holds_; }

private:
    bool holds_ = false;
    bool dropped_ = false;
};

// A small tmpfs mounted on an existing folder for the life of the object.
// fill() then takes every free block, so any write that needs one more fails
// with ENOSPC. Mounting needs the right to (root, or a mount namespace that
// grants it); where it is refused, reason() says why.
class FullDisk {
public:
    explicit FullDisk(const QString& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& reason() const { return reason_; }
    // Writes the file "filler" in the folder until the disk is full.
    bool fill() const;

private:
    QString folder_;
    bool mounted_ = false;
    QString reason_;
};
