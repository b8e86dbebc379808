#include "shell/textfile.h"

#include <mutex>

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(textFileProblems, "kerrowin.texts")

namespace {

// "[key]" opens a section; anything else is a paragraph.
bool isSectionLine(const QString& line)
{
    return line.size() > 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

// The sections of the files read so far, by path, and those asked for.
struct Sections {
    QSet<QString> read;
    QSet<QString> asked;
};

std::mutex sectionsLock;
QHash<QString, Sections> sectionsByPath;

} // namespace

TextFile::TextFile(const QString& path) : path_(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot be read"));
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(file.readAll());
    if (decoder.hasError())
        complain(QStringLiteral("is not UTF-8 throughout"));

    // A final line feed ends the last line rather than opening an empty one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The lines of a repeated section are read into nothing.
    QStringList repeated;
    QStringList* section = nullptr;
    int lineNumber = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isSectionLine(line)) {
            const QString key = line.mid(1, line.size() - 2);
            if (sections_.contains(key)) {
                complain(
                    QStringLiteral("repeats section [%1] at line %2").arg(key).arg(lineNumber));
                section = &repeated;
            } else {
                section = &sections_[key];
            }
        } else if (section) {
            section->append(line);
        } else if (!line.isEmpty()) {
            complain(QStringLiteral("has text outside any section at line %1").arg(lineNumber));
        }
    }
    for (QStringList& paragraphs : sections_) {
        while (!paragraphs.isEmpty() && paragraphs.constLast().isEmpty())
            paragraphs.removeLast();
    }
    const std::scoped_lock lock(sectionsLock);
    Sections& known = sectionsByPath[path_];
    for (auto key = sections_.keyBegin(); key != sections_.keyEnd(); ++key)
        known.read.insert(*key);
}

QStringList TextFile::paragraphs(const QString& key) const
{
    {
        const std::scoped_lock lock(sectionsLock);
        sectionsByPath[path_].asked.insert(key);
    }
    const auto found = sections_.constFind(key);
    if (found == sections_.constEnd()) {
        complain(QStringLiteral("has no section [%1]").arg(key));
        return {};
    }
    return *found;
}

QStringList TextFile::paragraphs(const QString& key, qsizetype count) const
{
    QStringList found = paragraphs(key);
    if (found.size() != count && sections_.contains(key)) {
        complain(QStringLiteral("has %1 paragraphs in section [%2], not %3")
                     .arg(found.size())
                     .arg(key)
                     .arg(count));
    }
    found.resize(count);
    return found;
}

QString TextFile::paragraph(const QString& key) const
{
    return paragraphs(key, 1).constFirst();
}

QString TextFile::article(const QString& path)
{
    return TextFile(path).paragraphs(QStringLiteral("article")).join(QStringLiteral("\r\n"));
}

void TextFile::complain(const QString& problem) const
{
    qCCritical(textFileProblems).noquote() << "The text file" << path_ << problem;
}

QStringList TextFile::everyFile()
{
    QStringList files;
    QDirIterator found(QStringLiteral(":/texts"), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    files.sort();
    return files;
}

QStringList TextFile::unaskedSections(const QString& path)
{
    const std::scoped_lock lock(sectionsLock);
    const Sections& known = sectionsByPath.value(path);
    QStringList unasked = (known.read - known.asked).values();
    unasked.sort();
    return unasked;
}
