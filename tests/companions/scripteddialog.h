#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/commondialog.h"

// An open-file dialog that answers from a script: each ShowOpen takes the
// next answer, a path or an empty text for a cancel, and notes what the
// dialog was shown with.
class ScriptedDialog : public CommonDialog {
public:
    struct Shown {
        QString title;
        QString fileName;
        QString filter;
    };

    QStringList answers;
    QList<Shown> shown;

protected:
    QString askForFileToOpen() override
    {
        shown.append({DialogTitle(), FileName(), Filter()});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
