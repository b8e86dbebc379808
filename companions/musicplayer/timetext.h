#pragma once

#include <cstdint>

#include <QString>

// A millisecond count as the bar shows it: whole minutes, ":" and the
// seconds left over, each number without leading zeros after its sign place
// (a blank, or "-" below zero). 185,400 ms is " 3: 5", 754,000 ms " 12: 34";
// fractions of a second are dropped. Every count of 32 bits has its text:
// the minutes never wrap, however long the medium.
QString TimeText(std::int32_t milliseconds);
