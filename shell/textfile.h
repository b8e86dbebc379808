#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Where a text file's faults are told: a missing file or section, a section
// with the wrong number of paragraphs, a line outside any section.
Q_DECLARE_LOGGING_CATEGORY(textFileProblems)

// A file of prose, written to be edited without knowing the code: UTF-8,
// split into sections that each open with a line "[key]" and go on with one
// paragraph per line. Every paragraph is taken exactly as written, with its
// leading and trailing blanks; an empty line inside a section is an empty
// paragraph, while empty lines closing a section only set it off from the
// next. A CR before a line feed belongs to the line break, and a byte order
// mark at the start is skipped, as some editors write them.
//
// A fault in the file is a fault of the program's build, not of the user's
// data: it is told under textFileProblems, which the tests treat as a
// failure, and the text asked for comes out empty rather than the program
// stopping.
class TextFile {
public:
    // Reads the file at once; the topics pass the path of a compiled-in
    // resource, ":/texts/<topic>/<name>.txt".
    explicit TextFile(const QString& path);

    // The paragraphs of section `key`, as many as it holds.
    QStringList paragraphs(const QString& key) const;
    // The paragraphs of a section that must hold exactly `count`; when it
    // holds another number they are cut or filled up with empty ones, so the
    // caller may count on the number.
    QStringList paragraphs(const QString& key, qsizetype count) const;
    // The one paragraph of a section that must hold one.
    QString paragraph(const QString& key) const;

    // A theory page's article: the section "article" of the file, written
    // line for line as the page shows it, its lines joined with CR LF.
    static QString article(const QString& path);

    // Every text file compiled into the program, under ":/texts".
    static QStringList everyFile();
    // The sections of the file at `path` that were read in this run but that
    // no caller has asked for yet. Once every reader of a file has read all
    // it reads, a section left here is one nobody will show: a misspelt key,
    // or a text that lost its reader.
    static QStringList unaskedSections(const QString& path);

private:
    void complain(const QString& problem) const;

    QString path_;
    QHash<QString, QStringList> sections_;
};
