#pragma once

#include "Shell/Game/Library.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Durations as the player reads them, in the current language. Short unit names follow their number directly
/// ("5d"), semi-short ones after a space ("5 days").
namespace Saltwake::Game::TimeFormatsUtil {

// In seconds.
inline constexpr int Day = 86400;
inline constexpr int Hour = 3600;
inline constexpr int Minute = 60;
/// Milliseconds in a second.
inline constexpr int MS = 1000;

// The localisation keys of the unit names: short ones, and (with 2) semi-short ones.
inline constexpr std::string_view DayKey = "Time_Day_Short";
inline constexpr std::string_view DayKey2 = "Time_Day_SemiShort";
inline constexpr std::string_view HourKey = "Time_Hour_Short";
inline constexpr std::string_view HourKey2 = "Time_Hour_SemiShort";
inline constexpr std::string_view MinuteKey = "Time_Minute_Short";
inline constexpr std::string_view MinuteKey2 = "Time_Minute_SemiShort";
inline constexpr std::string_view SecondKey = "Time_Second_Short";
inline constexpr std::string_view SecondKey2 = "Time_Second_SemiShort";

struct TimeParts {
    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
};

TimeParts Calc(int64_t timeSpanSec);

// The parts that the name lists, leaving out those that are 0. A negative span gives the empty text.
std::string DHMS(int64_t timeSpanSec, bool semiShortNames = false);
std::string DHM(int64_t timeSpanSec, bool semiShortNames = false);
std::string DH(int64_t timeSpanSec, bool semiShortNames = false);
/// The hours within the last day begun or, when there are none, its minutes.
std::string HOrM(int64_t timeSpanSec, bool semiShortNames = false);

/// As on a clock: "05:07".
std::string HM(int64_t timeSpanSec, std::string_view separator = ":");

// One unit, also when there is none of it.
std::string D(int64_t timeSpanSec, bool semiShortNames = false);
std::string M(int64_t timeSpanMs, bool roundToCeil = false);
std::string S(int64_t timeSpanMs, bool roundToCeil = false);
/// What fuel lasts: its seconds within its last minute, whole minutes above that, rounded up either way.
std::string MOrS(int64_t timeSpanMs);

} // namespace Saltwake::Game::TimeFormatsUtil
