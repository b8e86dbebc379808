#include "platform/programstart.h"

#include <utility>

#include <QProcess>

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
    QProcess::startDetached(command.program, command.arguments);
}

void SetProgramStarter(std::function<void(const ProgramCommand&)> starter)
{
    programStarter() = std::move(starter);
}
