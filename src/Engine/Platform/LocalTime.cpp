/*
 * Holds wall-clock time as a count of milliseconds without a zone. The device's zone is applied
 * once, when a Unix time is converted; calendar fields are later worked out as if the count were
 * UTC, so that no offset is added twice.
 */
#include "Engine/Platform/LocalTime.h"

#include "Base/Clock.h"

namespace Saltwake::Engine {

namespace chrono = std::chrono;

namespace {

std::time_t WholeSeconds(chrono::milliseconds span) {
    // Rounds down, not towards zero, so that -1 ms belongs to second -1, the last one of 1969.
    return chrono::floor<chrono::seconds>(span).count();
}

} // namespace

// Hours, minutes and seconds are added as spans, so they may run over: hour 25 gives 01:00 on the
// next day.
LocalTime::LocalTime(int year, int month, int day, int hour, int minute, int second)
    : _time(chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) +
            chrono::minutes(minute) + chrono::seconds(second)) {}

LocalTime LocalTime::Now() {
    return FromUnixMilliseconds(Clock::UtcNowMs());
}

LocalTime LocalTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    const chrono::milliseconds sinceEpoch(milliseconds);
    const std::time_t seconds = WholeSeconds(sinceEpoch);
    std::tm fields{};
    ::tzset(); // The player may have travelled since the last call.
    ::localtime_r(&seconds, &fields);
    // The offset is in seconds east of UTC: at UTC+1 it is 3600, and the moment 0 becomes 01:00 on
    // 1 January 1970. Milliseconds survive, as only the offset's lookup used whole seconds.
    return LocalTime(TimePoint(sinceEpoch + chrono::seconds(fields.tm_gmtoff)));
}

int LocalTime::Year() const {
    return Fields().tm_year + 1900;
}

int LocalTime::Month() const {
    return Fields().tm_mon + 1;
}

int LocalTime::Day() const {
    return Fields().tm_mday;
}

int LocalTime::Hour() const {
    return Fields().tm_hour;
}

int LocalTime::Minute() const {
    return Fields().tm_min;
}

int LocalTime::Second() const {
    return Fields().tm_sec;
}

LocalTime LocalTime::Date() const {
    return LocalTime(chrono::floor<chrono::days>(_time));
}

std::string LocalTime::ToString(const char* format) const {
    const std::tm fields = Fields();
    char text[128];
    // `strftime` returns 0 when the result does not fit into the buffer with its terminator, which
    // gives an empty string.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::tm LocalTime::Fields() const {
    const std::time_t seconds = WholeSeconds(_time.time_since_epoch());
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    return fields;
}

} // namespace Saltwake::Engine
