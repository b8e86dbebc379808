#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// A program to start: its path and its arguments, kept apart so that no shell
// and no quoting stands between them and a folder name with blanks works.
struct ProgramCommand {
    QString program;
    QStringList arguments;

    // The command as one line, for reading: program and arguments joined by blanks.
    QString commandLine() const;
    bool operator==(const ProgramCommand&) const = default;
};

// Starts the program and returns at once; nothing waits for it and a failure is
// ignored, as every caller wants. A program whose file is not there (on the
// search path, for a name without a folder) is not tried at all.
void StartProgram(const ProgramCommand& command);

// Lets a test see what would be started instead of starting it. Pass an empty
// function to start programs for real again.
void SetProgramStarter(std::function<void(const ProgramCommand&)> starter);
