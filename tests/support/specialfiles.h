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
