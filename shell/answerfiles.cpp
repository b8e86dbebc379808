#include "shell/answerfiles.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "shell/programfolder.h"

namespace answers {

void DeleteAnswerFiles(const ProgramFolder& folder)
{
    const QDir temp(folder.path(QStringLiteral("/temp")));
    // One and two characters before ".tem" are the answer files 1 to 99; the
    // counter files (num.tem, out.tem, selcha.tem) have longer names and stay.
    for (const char* pattern : {"?.tem", "??.tem"}) {
        const QStringList names = temp.entryList({QString::fromLatin1(pattern)}, QDir::Files);
        for (const QString& name : names)
            QFile::remove(temp.filePath(name));
    }
}

bool WithTempFolder(const ProgramFolder& folder, const std::function<bool()>& step)
{
    if (step())
        return true;
    // temp/ is made on first need, not shipped. One folder only: a program
    // folder that is missing is not ours to create.
    QDir().mkdir(folder.path(QStringLiteral("/temp")));
    return step();
}

} // namespace answers
