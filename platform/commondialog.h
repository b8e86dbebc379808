#pragma once

#include <QString>
#include <QStringList>

// The open-file dialog as the companions drive it: a title, a proposed file
// name and a filter go in; after ShowOpen the file name holds the chosen
// file's full path, or is empty when the user cancelled. A cancel is no error.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;

    const QString& DialogTitle() const { return title_; }
    void setDialogTitle(const QString& title) { title_ = title; }
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // Pairs of description and pattern, all separated by "|"; one entry's
    // patterns are separated by ";".
    const QString& Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }

    // Shows the modal dialog and returns when the user has chosen or cancelled.
    void ShowOpen();

protected:
    // Asks the user for an existing file: its full path, or an empty text.
    virtual QString askForFileToOpen() = 0;

private:
    QString title_;
    QString fileName_;
    QString filter_;
};

// The filter's entries as Qt name filters: "Flash动画（＊.swf）|*.swf" gives
// "Flash动画（＊.swf） (*.swf)". "*.*" lists every file, with a dot in its name
// or not, as it does on the system the filters were written for.
QStringList nameFiltersOf(const QString& filter);

// The platform's own open-file dialog.
class FileOpenDialog : public CommonDialog {
protected:
    QString askForFileToOpen() override;
};
