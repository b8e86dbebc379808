#include "shell/programfolder.h"

#include <utility>

#include <QCoreApplication>

ProgramFolder::ProgramFolder(QString folder) : folder_(std::move(folder)) {}

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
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
    return folder_ + (isRoot() ? QStringLiteral("source/XPVScroll.ocx")
                               : QStringLiteral("/source/XPVScroll.ocx"));
}

QString ProgramFolder::answerFile(int question) const
{
    return path(QStringLiteral("/temp/") + QString::number(question) + QStringLiteral(".tem"));
}

std::optional<QString> ProgramFolder::answerFile(const QString& counterText) const
{
    // The counter is a question number of at most a few digits; a counter file
    // somebody edited may hold "..", separators or blanks, and none of that may
    // reach a file name.
    if (counterText.isEmpty() || counterText.size() > 5)
        return std::nullopt;
    for (const QChar c : counterText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return path(QStringLiteral("/temp/") + counterText + QStringLiteral(".tem"));
}
