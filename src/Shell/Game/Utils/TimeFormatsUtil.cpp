/*
 * Splits durations into units and joins them with localised unit names. DHM, DH and HOrM cut the
 * span down and pass it on to DHMS, which drops empty parts, whereas D, M and S print their single
 * unit even at zero. M, S and MOrS take milliseconds, the others seconds.
 */
#include "Shell/Game/Utils/TimeFormatsUtil.h"

#include "Base/Strings.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game::TimeFormatsUtil {
namespace {

/// The names are looked up for each text, so they are never of a language that has been left.
struct Unit {
    std::string_view ShortKey;
    std::string_view SemiShortKey;
};

constexpr Unit Days{DayKey, DayKey2};
constexpr Unit Hours{HourKey, HourKey2};
constexpr Unit Minutes{MinuteKey, MinuteKey2};
constexpr Unit Seconds{SecondKey, SecondKey2};

std::string Part(int64_t amount, const Unit& unit, bool semiShortNames) {
    return semiShortNames ? fmt::format("{} {}", amount, Locale::GetString(unit.SemiShortKey))
                          : fmt::format("{}{}", amount, Locale::GetString(unit.ShortKey));
}

std::string PositiveParts(std::initializer_list<std::pair<int64_t, Unit>> parts, bool semiShortNames) {
    std::string text;
    for (const auto& [amount, unit] : parts) {
        // Calc gives a negative span no positive part, so such a span ends as the empty text.
        if (amount <= 0) continue;
        if (!text.empty()) text += ' ';
        text += Part(amount, unit, semiShortNames);
    }
    return text;
}

// Adding divisor - 1 first rounds a positive amount up: 1001 by 1000 gives 2, and 1000 gives 1.
int64_t Divide(int64_t amount, int divisor, bool roundToCeil) {
    return (roundToCeil ? amount + divisor - 1 : amount) / divisor;
}

} // namespace

TimeParts Calc(int64_t timeSpanSec) {
    // Each remainder strips the larger units: 90061 gives 1 day, 1 hour, 1 minute and 1 second.
    return {timeSpanSec / Day, timeSpanSec % Day / Hour, timeSpanSec % Hour / Minute, timeSpanSec % Minute};
}

std::string DHMS(int64_t timeSpanSec, bool semiShortNames) {
    const TimeParts time = Calc(timeSpanSec);
    return PositiveParts(
        {{time.Days, Days}, {time.Hours, Hours}, {time.Minutes, Minutes}, {time.Seconds, Seconds}},
        semiShortNames);
}

std::string DHM(int64_t timeSpanSec, bool semiShortNames) {
    // Cutting to whole minutes makes the seconds zero, so DHMS leaves them out: 3725 becomes 3720,
    // 1 hour and 2 minutes. Below a minute the text is empty.
    return DHMS(timeSpanSec - timeSpanSec % Minute, semiShortNames);
}

std::string DH(int64_t timeSpanSec, bool semiShortNames) {
    return DHMS(timeSpanSec - timeSpanSec % Hour, semiShortNames);
}

std::string HOrM(int64_t timeSpanSec, bool semiShortNames) {
    // Whole days are discarded, not shown: 90000 leaves 3600, one hour.
    const int64_t withinDay = timeSpanSec % Day;
    return withinDay >= Hour ? DH(withinDay, semiShortNames) : DHM(withinDay, semiShortNames);
}

std::string HM(int64_t timeSpanSec, std::string_view separator) {
    const TimeParts time = Calc(timeSpanSec);
    // Days are not carried into the hours, so 90000 also reads "01:00".
    return fmt::format("{:02}{}{:02}", time.Hours, separator, time.Minutes);
}

std::string D(int64_t timeSpanSec, bool semiShortNames) {
    return Part(timeSpanSec / Day, Days, semiShortNames);
}

std::string M(int64_t timeSpanMs, bool roundToCeil) {
    return Part(Divide(Divide(timeSpanMs, MS, roundToCeil), Minute, roundToCeil), Minutes, true);
}

std::string S(int64_t timeSpanMs, bool roundToCeil) {
    return Part(Divide(timeSpanMs, MS, roundToCeil), Seconds, true);
}

std::string MOrS(int64_t timeSpanMs) {
    // Exactly 60000 still reads as 60 seconds; 60001 rounds up to 61 seconds and then to 2
    // minutes.
    return timeSpanMs <= 60'000 ? S(timeSpanMs, true) : M(timeSpanMs, true);
}

} // namespace Saltwake::Game::TimeFormatsUtil
