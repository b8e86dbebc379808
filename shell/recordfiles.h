#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include <QString>

// One-line state files: every operation opens the file, reads or writes one
// field or line, and closes it again. Only regular files are read; anything
// else counts as a missing file. Writes replace the whole file and never
// create a folder; a write that fails leaves the old file as it was.
namespace records {

// A variant field: an unquoted number or a text.
using Variant = std::variant<double, QString>;

// The field forms of a record line, ended by CR LF:
// integers and doubles in plain decimal, texts in double quotes.
bool WriteRecord(const QString& path, std::int16_t value);
bool WriteRecord(const QString& path, double value);
bool WriteRecord(const QString& path, const Variant& value);
bool WriteRecord(const QString& path, const QString& text);
bool WriteRecord(const QString& path, const char* text) = delete;

// A printed line: an integer as its sign position (blank or "-"), its digits
// and one blank; a text unchanged.
bool PrintLine(const QString& path, std::int16_t value);
bool PrintLine(const QString& path, const QString& text);

// The first field of the file; nothing when the file is missing, empty or not
// a well-formed record line, or (as an integer) when the field is no 16-bit number.
std::optional<QString> ReadFirstFieldText(const QString& path);
std::optional<std::int16_t> ReadFirstFieldInt16(const QString& path);
std::optional<Variant> ReadFirstFieldVariant(const QString& path);

// The first line without its CR LF, blanks kept.
std::optional<QString> ReadFirstLine(const QString& path);

} // namespace records
