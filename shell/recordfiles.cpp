#include "shell/recordfiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include "platform/regularfile.h"

namespace records {

namespace {

// A record line is short; reading more than this would only let a damaged or
// foreign file cost memory and time, so a longer first line counts as no record.
constexpr qint64 kReadLimit = 4096;

// Where the folder takes no save file (it is not writable) the file itself
// may still be: its content is then replaced where it stands. The old bytes
// that the new line covers are kept aside, so that a write that fails part
// way (a full disk) can put the old record back.
bool replaceInPlace(const QString& path, const QByteArray& line)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    const QByteArray old = file.read(line.size());
    if (file.seek(0) && file.write(line) == line.size() && file.resize(line.size()))
        return true;
    file.unsetError();
    if (file.seek(0) && file.write(old) == old.size())
        file.resize(oldSize);
    return false;
}

// Whether this process may not replace the file that is there. access(2)
// answers for the real user, and for root always yes; the effective rights
// are those the write itself would meet.
bool refusesWrites(const QString& path)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool writeLine(const QString& path, QByteArray line)
{
    line += "\r\n";
    // A read-only file keeps its record; beside it in a writable folder a save
    // file would replace it all the same.
    if (refusesWrites(path))
        return false;
    // The new line goes to a temporary file beside the old one and replaces it
    // only once complete, so a failed write keeps the old state. A direct write
    // would truncate first; it is switched off for that reason. QSaveFile also
    // refuses to replace a file that is not writable.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return replaceInPlace(path, line);
    // The bytes wait in the save file's buffer until they are flushed, and a
    // full disk only shows then. commit() would put the short file in place of
    // the old one all the same, so the flush comes first.
    if (file.write(line) != line.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray decimal(int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

// The first line, when the file starts with a well-formed record line:
// printable ASCII within the read limit, ended by CR LF, a lone CR or LF, or
// the end of the file. An empty file holds no line.
std::optional<QByteArray> firstLine(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.read(kReadLimit);
    const auto lineEnd =
        std::find_if(line.cbegin(), line.cend(), [](char c) { return c == '\r' || c == '\n'; });
    if (lineEnd != line.cend())
        line.truncate(lineEnd - line.cbegin());
    else if (line.isEmpty() || !file.atEnd())
        return std::nullopt;
    const bool printable = std::all_of(line.cbegin(), line.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte <= 0x7E;
    });
    if (!printable)
        return std::nullopt;
    return line;
}

struct Field {
    QByteArray text;
    bool quoted = false;
};

std::optional<Field> firstField(const QString& path)
{
    const std::optional<QByteArray> line = firstLine(path);
    if (!line)
        return std::nullopt;
    qsizetype start = 0;
    while (start < line->size() && line->at(start) == ' ')
        ++start;
    if (start < line->size() && line->at(start) == '"') {
        const qsizetype close = line->indexOf('"', start + 1);
        if (close < 0)
            return std::nullopt;
        return Field{line->mid(start + 1, close - start - 1), true};
    }
    qsizetype end = line->indexOf(',', start);
    if (end < 0)
        end = line->size();
    return Field{line->mid(start, end - start).trimmed(), false};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<std::int16_t> toInt16(const QByteArray& field)
{
    const QByteArray text = field.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps a long run of digits from overflowing the sum.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Sign, digits with an optional fraction, optional exponent: the number forms
// a record holds. Checked by hand because std::from_chars also takes "inf" and
// "nan", which in a record are texts.
bool isDecimalNumber(const QByteArray& text)
{
    qsizetype i = 0;
    const auto sign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
    };
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - start;
    };
    sign();
    qsizetype mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        sign();
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

std::optional<double> toDouble(const QByteArray& text)
{
    // from_chars takes a leading "-" but not a leading "+".
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // A number beyond the range of a double is as unreadable as a broken line.
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

} // namespace

bool WriteRecord(const QString& path, std::int16_t value)
{
    return writeLine(path, decimal(value));
}

bool WriteRecord(const QString& path, double value)
{
    // No record form reads back as infinity or NaN; the old record is kept instead.
    if (!std::isfinite(value))
        return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray text(buffer, result.ptr - buffer);
    // Large and small numbers come in exponent form; records spell it "1E+20".
    text.replace('e', 'E');
    return writeLine(path, text);
}

bool WriteRecord(const QString& path, const Variant& value)
{
    return std::visit([&path](const auto& held) { return WriteRecord(path, held); }, value);
}

bool WriteRecord(const QString& path, const QString& text)
{
    return writeLine(path, '"' + text.toLatin1() + '"');
}

bool PrintLine(const QString& path, std::int16_t value)
{
    // The sign position is a blank for zero and positive numbers; decimal()
    // already writes the "-" of a negative one.
    QByteArray line = value < 0 ? decimal(value) : ' ' + decimal(value);
    line += ' ';
    return writeLine(path, line);
}

bool PrintLine(const QString& path, const QString& text)
{
    return writeLine(path, text.toLatin1());
}

std::optional<QString> ReadFirstFieldText(const QString& path)
{
    const std::optional<Field> field = firstField(path);
    if (!field)
        return std::nullopt;
    return QString::fromLatin1(field->text);
}

std::optional<std::int16_t> ReadFirstFieldInt16(const QString& path)
{
    const std::optional<Field> field = firstField(path);
    if (!field)
        return std::nullopt;
    return toInt16(field->text);
}

std::optional<Variant> ReadFirstFieldVariant(const QString& path)
{
    const std::optional<Field> field = firstField(path);
    if (!field)
        return std::nullopt;
    if (field->quoted || !isDecimalNumber(field->text))
        return Variant(QString::fromLatin1(field->text));
    const std::optional<double> number = toDouble(field->text);
    if (!number)
        return std::nullopt;
    return Variant(*number);
}

std::optional<QString> ReadFirstLine(const QString& path)
{
    const std::optional<QByteArray> line = firstLine(path);
    if (!line)
        return std::nullopt;
    return QString::fromLatin1(*line);
}

} // namespace records
