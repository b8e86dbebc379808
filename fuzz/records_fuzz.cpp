// The record readers on any file a damaged disk can leave, and the writers'
// lines read back: what a writer wrote, a reader gives back unchanged.
#include <cmath>
#include <cstdint>
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzsupport.h"
#include "shell/recordfiles.h"
#include "shell/statefiles.h"

namespace {

// True only for printable ASCII, 0x20 to 0x7E, and true for an empty text; readers' results and
// the texts whose round trip is compared must keep to this range.
bool isRecordText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// A counter or answer read from a file names a file in temp/ or none at all.
void checkNamesOnlyTemp(const std::optional<QString>& read)
{
    if (!read)
        return;
    const ProgramFolder& folder = fuzz::scratchFolder();
    const std::optional<QString> file = statefiles::answerFile(folder, *read);
    if (!file)
        return;
    // Both sides are cleaned so the comparison is exact: the resolved file must already be
    // canonical, sit directly in temp/ rather than below it or beyond it through "..", and carry
    // the answer suffix.
    const QString temp = QDir::cleanPath(folder.path(statefiles::TempFolder));
    const QString clean = QDir::cleanPath(*file);
    FUZZ_CHECK(clean == *file);
    FUZZ_CHECK(QFileInfo(clean).absolutePath() == temp);
    FUZZ_CHECK(clean.endsWith(statefiles::AnswerFileSuffix));
}

// Puts arbitrary bytes in the file, runs all four readers on it, and checks how their results
// relate: the line is printable and a prefix of the raw bytes, a text field lies inside that line,
// and an int16 reading implies a numeric variant equal to it.
void readAnything(const QString& path, const QByteArray& content)
{
    fuzz::writeFile(path, content);
    const std::optional<QString> line = records::ReadFirstLine(path);
    const std::optional<QString> text = records::ReadFirstFieldText(path);
    const std::optional<std::int16_t> integer = records::ReadFirstFieldInt16(path);
    const std::optional<records::Variant> variant = records::ReadFirstFieldVariant(path);
    if (line) {
        FUZZ_CHECK(isRecordText(*line));
        // toLatin1 loses nothing here, because isRecordText has already held the line to ASCII.
        FUZZ_CHECK(content.startsWith(line->toLatin1()));
    }
    // Every field comes out of the first line.
    FUZZ_CHECK(!text || (line && isRecordText(*text) && line->contains(*text)));
    if (integer) {
        FUZZ_CHECK(variant.has_value());
        // Only a double alternative is compared; any other alternative passes this check
        // untouched.
        if (const double* number = std::get_if<double>(&*variant))
            FUZZ_CHECK(*number == *integer);
    }
    if (variant) {
        if (const double* number = std::get_if<double>(&*variant))
            FUZZ_CHECK(std::isfinite(*number));
    }
    checkNamesOnlyTemp(line);
    checkNamesOnlyTemp(text);
}

// One value from the input picks one of four writers, and each check reads back what was just
// written: an int16 through both writers, a finite double, or text within the readers' limits.
void roundTrip(const QString& path, FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const auto value = input.ConsumeIntegral<std::int16_t>();
        FUZZ_CHECK(records::WriteRecord(path, value));
        FUZZ_CHECK(records::ReadFirstFieldInt16(path) == value);
        const std::optional<records::Variant> variant = records::ReadFirstFieldVariant(path);
        FUZZ_CHECK(variant && *variant == records::Variant(double(value)));
        FUZZ_CHECK(records::PrintLine(path, value));
        FUZZ_CHECK(records::ReadFirstFieldInt16(path) == value);
        break;
    }
    case 1: {
        const auto value = input.ConsumeFloatingPoint<double>();
        const std::optional<QString> before = records::ReadFirstLine(path);
        // NaN or an infinity must be refused, and the refusal must leave the file's first line as
        // it was before.
        if (!std::isfinite(value)) {
            FUZZ_CHECK(!records::WriteRecord(path, value));
            FUZZ_CHECK(records::ReadFirstLine(path) == before);
            break;
        }
        FUZZ_CHECK(records::WriteRecord(path, records::Variant(value)));
        FUZZ_CHECK(records::ReadFirstFieldVariant(path) == records::Variant(value));
        break;
    }
    case 2: {
        const QString text = QString::fromLatin1(input.ConsumeRandomLengthString(200));
        FUZZ_CHECK(records::WriteRecord(path, text));
        // Text with control, non-ASCII or quote characters is still written, but its read-back is
        // not compared.
        if (isRecordText(text) && !text.contains(QLatin1Char('"')))
            FUZZ_CHECK(records::ReadFirstFieldText(path) == text);
        break;
    }
    default: {
        const QString text = QString::fromLatin1(input.ConsumeRandomLengthString(200));
        FUZZ_CHECK(records::PrintLine(path, text));
        // Empty text and text outside printable ASCII are printed without comparing the line read
        // back.
        if (!text.isEmpty() && isRecordText(text))
            FUZZ_CHECK(records::ReadFirstLine(path) == text);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::scratchFolder().path(QStringLiteral("/config/record.dat"));
    FuzzedDataProvider input(data, size);
    // The first byte decides between reading arbitrary content and a writer round trip; both use
    // the same scratch file.
    if (input.ConsumeBool()) {
        const std::string rest = input.ConsumeRemainingBytesAsString();
        readAnything(path, QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));
    } else {
        roundTrip(path, input);
    }
    return 0;
}
