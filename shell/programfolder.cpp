/*
 * Holds the program folder's text and forms every path from it by plain appending, so a relative
 * path must bring its own leading separator.
 */
#include "shell/programfolder.h"

#include <utility>

#include "platform/applicationfolder.h"

ProgramFolder::ProgramFolder(QString folder) : folder_(std::move(folder)) {}

ProgramFolder ProgramFolder::enterApplicationFolder()
{
    return ProgramFolder(::enterApplicationFolder());
}

bool ProgramFolder::isRoot() const
{
    // Only a root keeps its separator ("/", "D:\"); every other folder comes without one.
    return folder_.endsWith(QLatin1Char('/')) || folder_.endsWith(QLatin1Char('\\'));
}

QString ProgramFolder::path(const QString& relative) const
{
    return folder_ + relative;
}

QString ProgramFolder::registrationTarget() const
{
    // For "/" this gives "/source/XPVScroll.ocx"; for "/opt/app" it gives
    // "/opt/app/source/XPVScroll.ocx".
    return folder_ + (isRoot() ? QStringLiteral("source/XPVScroll.ocx")
                               : QStringLiteral("/source/XPVScroll.ocx"));
}
