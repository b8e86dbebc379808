#include "platform/commondialog.h"

#include <QFileDialog>

void CommonDialog::ShowOpen()
{
    fileName_ = askForFileToOpen();
}

QStringList nameFiltersOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    // A description without its pattern, at the end, offers nothing to choose.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        nameFilters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return nameFilters;
}

QString FileOpenDialog::askForFileToOpen()
{
    QFileDialog dialog(nullptr, DialogTitle());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList nameFilters = nameFiltersOf(Filter());
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (!FileName().isEmpty())
        dialog.selectFile(FileName());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
