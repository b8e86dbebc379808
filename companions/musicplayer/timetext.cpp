#include "companions/musicplayer/timetext.h"

namespace {

// A number after its sign place.
QString withSignPlace(std::int32_t number)
{
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(number < 0 ? -static_cast<std::int64_t>(number) : number);
}

} // namespace

QString TimeText(std::int32_t milliseconds)
{
    // Division truncates toward zero, the remainder keeping the count's sign.
    const std::int32_t seconds = milliseconds / 1000;
    return withSignPlace(seconds / 60) + QLatin1Char(':') + withSignPlace(seconds % 60);
}
