// The windows' conversions of the state files they read at start: the main
// window's picture state (config/sta.dat) and the stored blood type
// (config/blopt.dat), on any bytes, and the values their writers store read back.
#include <cmath>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "bloodtype/bla.h"
#include "fuzz/fuzzsupport.h"
#include "shell/main.h"
#include "shell/recordfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProgramFolder& folder = fuzz::scratchFolder();
    const QString state = folder.path(QStringLiteral("/config/sta.dat"));
    const QString type = folder.path(QStringLiteral("/config/blopt.dat"));
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        const std::string rest = input.ConsumeRemainingBytesAsString();
        const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));
        fuzz::writeFile(state, content);
        fuzz::writeFile(type, content);
        if (const std::optional<double> read = Main::storedState(folder))
            FUZZ_CHECK(std::isfinite(*read) && *read == std::nearbyint(*read));
        if (const std::optional<double> read = Bla::storedType(folder))
            FUZZ_CHECK(std::isfinite(*read));
        return 0;
    }
    const auto value = input.ConsumeIntegral<std::int16_t>();
    FUZZ_CHECK(records::WriteRecord(state, value));
    FUZZ_CHECK(Main::storedState(folder) == double(value));
    FUZZ_CHECK(records::PrintLine(type, value));
    FUZZ_CHECK(Bla::storedType(folder) == double(value));
    return 0;
}
