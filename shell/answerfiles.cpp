#include "shell/answerfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "shell/programfolder.h"
#include "shell/statefiles.h"

namespace answers {

void DeleteAnswerFiles(const ProgramFolder& folder)
{
    const QDir temp(folder.path(statefiles::TempFolder));
    // One and two characters before ".tem" are the answer files 1 to 99; the
    // counter files (num.tem, out.tem, selcha.tem) have longer names and stay.
    // Whatever else holds an answer file's name (a pipe, a link, an empty
    // folder) goes too: left there, it would refuse that answer in every run.
    for (const char* digits : {"?", "??"}) {
        const QFileInfoList entries =
            temp.entryInfoList({QLatin1String(digits) + statefiles::AnswerFileSuffix},
                               QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                temp.rmdir(entry.fileName());
            else
                QFile::remove(entry.filePath());
        }
    }
}

bool WithTempFolder(const ProgramFolder& folder, const std::function<bool()>& step)
{
    if (step())
        return true;
    // temp/ is made on first need, not shipped. One folder only: a program
    // folder that is missing is not ours to create.
    QDir().mkdir(folder.path(statefiles::TempFolder));
    return step();
}

} // namespace answers
