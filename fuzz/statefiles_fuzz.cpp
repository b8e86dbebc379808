// The state files' readers on any bytes (the picture state, the two stored
// blood types, a question counter), and the values their writers store read
// back.
#include <cmath>
#include <cstdint>

#include <QDir>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzsupport.h"
#include "shell/recordfiles.h"
#include "shell/statefiles.h"

namespace {

// A read blood type must lie from statefiles::NoType up to 4.
void checkBloodType(const std::optional<int>& read)
{
    if (read)
        FUZZ_CHECK(*read >= statefiles::NoType && *read <= 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProgramFolder& folder = fuzz::scratchFolder();
    const QString counter(statefiles::TemperamentCounter);
    QDir().mkpath(folder.path(statefiles::TempFolder));
    FuzzedDataProvider input(data, size);
    // One byte picks the path: either the same arbitrary bytes go into all four state files and
    // every reader must stay in range, or one int16 goes through each writer and must read back.
    if (input.ConsumeBool()) {
        const std::string rest = input.ConsumeRemainingBytesAsString();
        const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));
        for (const QLatin1StringView file :
             {statefiles::PictureStateFile, statefiles::StoredTypeFile, statefiles::OwnTypeFile,
              statefiles::TemperamentCounter})
            fuzz::writeFile(folder.path(file), content);
        // This reader only has to return without crashing; its result is not checked.
        statefiles::readPictureState(folder);
        checkBloodType(statefiles::readStoredType(folder));
        const std::optional<int> own = statefiles::readOwnType(folder);
        checkBloodType(own);
        // A recognised own type implies that the file has a readable first line.
        if (own)
            FUZZ_CHECK(records::ReadFirstLine(folder.path(statefiles::OwnTypeFile)).has_value());
        if (const std::optional<int> question = statefiles::readQuestionCounter(folder, counter))
            FUZZ_CHECK(*question >= 0 && *question <= 99999);
        if (const std::optional<double> value = statefiles::number(QString::fromLatin1(content)))
            FUZZ_CHECK(std::isfinite(*value));
        return 0;
    }
    const auto value = input.ConsumeIntegral<std::int16_t>();
    // C++ remainder keeps the sign, so -3 % 2 is -1, which is nonzero: negative odd values select
    // BuiltIn too.
    const bool builtIn = value % 2 != 0;
    FUZZ_CHECK(statefiles::writePictureState(folder, builtIn));
    FUZZ_CHECK(
        statefiles::readPictureState(folder) ==
        (builtIn ? statefiles::PictureState::BuiltIn : statefiles::PictureState::Alternative));
    FUZZ_CHECK(statefiles::writeStoredType(folder, value));
    // Values outside 1 to 4 must read back as NoType, so writing 7 reads NoType; only valid types
    // go through writeOwnType.
    const int type = value >= 1 && value <= 4 ? value : statefiles::NoType;
    FUZZ_CHECK(statefiles::readStoredType(folder) == type);
    if (type != statefiles::NoType) {
        FUZZ_CHECK(statefiles::writeOwnType(folder, type));
        FUZZ_CHECK(statefiles::readOwnType(folder) == type);
    }
    // A negative counter must read back as none, and the plain and the quoted writer must read
    // back alike.
    const std::optional<int> question = value >= 0 ? std::optional<int>(value) : std::nullopt;
    FUZZ_CHECK(statefiles::writeQuestionCounter(folder, counter, value));
    FUZZ_CHECK(statefiles::readQuestionCounter(folder, counter) == question);
    FUZZ_CHECK(statefiles::writeQuestionCounterQuoted(folder, counter, value));
    FUZZ_CHECK(statefiles::readQuestionCounter(folder, counter) == question);
    return 0;
}
