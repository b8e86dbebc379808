#include "platform/programstart.h"

#include <utility>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<void(const ProgramCommand&)>& programStarter()
{
    static std::function<void(const ProgramCommand&)> starter;
    return starter;
}

} // namespace

QString ProgramCommand::commandLine() const
{
    QStringList parts{program};
    parts += arguments;
    return parts.join(QLatin1Char(' '));
}

void StartProgram(const ProgramCommand& command)
{
    if (programStarter()) {
        programStarter()(command);
        return;
    }
    // A program that is not there would fail all the same, after the cost of
    // a process made only to report it: a name without a folder is looked for
    // on the search path as the start would, a path is taken as it stands.
    const QString program = command.program.contains(QLatin1Char('/'))
                                ? command.program
                                : QStandardPaths::findExecutable(command.program);
    const QFileInfo file(program);
    if (program.isEmpty() || !file.isFile() || !file.isExecutable())
        return;
    QProcess::startDetached(program, command.arguments);
}

void SetProgramStarter(std::function<void(const ProgramCommand&)> starter)
{
    programStarter() = std::move(starter);
}
