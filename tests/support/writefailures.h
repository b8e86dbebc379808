#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

// The ways a write of one state file fails for a user, each set up on one file
// for as long as a BlockedWrite lives: a read-only file, a folder that takes
// no new file (the file is not there yet), a full disk, and a folder or a FIFO
// where the file should be. Every writer's tests run through the whole table.
enum class WriteFailure { ReadOnlyFile, ReadOnlyFolder, FullDisk, FolderInPlace, FifoInPlace };

struct WriteFailureCase {
    WriteFailure kind;
    const char* name;
};

inline constexpr WriteFailureCase kWriteFailures[] = {
    {WriteFailure::ReadOnlyFile, "read-only file"},
    {WriteFailure::ReadOnlyFolder, "read-only folder"},
    {WriteFailure::FullDisk, "full disk"},
    {WriteFailure::FolderInPlace, "folder in the file's place"},
    {WriteFailure::FifoInPlace, "FIFO in the file's place"},
};

class BlockedWrite {
public:
    // `file` is an absolute path whose folder exists. `old` is what the file
    // holds before (nothing: no file), where the kind leaves a file there.
    // Nothing else of the folder is kept by the full disk, which is a new
    // small file system mounted on the folder.
    BlockedWrite(WriteFailure kind, const QString& file, const std::optional<QByteArray>& old);
    ~BlockedWrite();
    BlockedWrite(const BlockedWrite&) = delete;
    BlockedWrite& operator=(const BlockedWrite&) = delete;

    // Whether the failure is set up; where it cannot be (no right to mount a
    // file system, permission bits that do not bind), says why on the output
    // and the case is skipped.
    bool holds() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    QString unavailable_;
};
