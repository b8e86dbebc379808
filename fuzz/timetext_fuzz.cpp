// quindle's time text for every millisecond count: it reads back as the count
// in whole minutes and seconds, truncated toward zero.
#include <cstdint>
#include <cstring>
#include <algorithm>

#include <QRegularExpression>

#include "companions/musicplayer/timetext.h"
#include "fuzz/fuzzsupport.h"

// Up to four input bytes fill the count and missing bytes stay zero; the text must parse as sign,
// minutes, colon, sign, seconds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t milliseconds = 0;
    std::memcpy(&milliseconds, data, std::min(size, sizeof milliseconds));
    const QString text = TimeText(milliseconds);

    static const QRegularExpression form(QStringLiteral("^([ -])(\\d+):([ -])(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    FUZZ_CHECK(match.hasMatch());
    const auto part = [&](int sign, int digits) {
        const std::int64_t value = match.captured(digits).toLongLong();
        // Digits must be canonical: "05" fails, since 5 prints as "5".
        FUZZ_CHECK(QString::number(value) == match.captured(digits));
        return match.captured(sign) == QLatin1String("-") ? -value : value;
    };
    const std::int64_t minutes = part(1, 2);
    const std::int64_t seconds = part(3, 4);
    FUZZ_CHECK(seconds > -60 && seconds < 60);
    // Division truncates toward zero: -61500 ms is -61 s, met by -1 minutes and -1 seconds.
    FUZZ_CHECK(minutes * 60 + seconds == milliseconds / 1000);
    return 0;
}
