#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <ctime>
#include <string>

namespace Saltwake::Engine {

/// A date and time as the clock on the wall shows it. It knows no time zone, so adding a day
/// always gives the same hour.
class LocalTime {
public:
    LocalTime() = default;
    LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Follows the replaceable clock of `Base`.
    static LocalTime Now();
    /// That moment in the device's time zone.
    static LocalTime FromUnixMilliseconds(std::int64_t milliseconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight that began this day.
    LocalTime Date() const;

    /// Takes the conversions of `strftime`.
    std::string ToString(const char* format = "%Y-%m-%d %H:%M:%S") const;

    LocalTime operator+(std::chrono::milliseconds span) const { return LocalTime(_time + span); }
    std::chrono::milliseconds operator-(const LocalTime& earlier) const { return _time - earlier._time; }
    auto operator<=>(const LocalTime&) const = default;

private:
    using TimePoint = std::chrono::local_time<std::chrono::milliseconds>;

    explicit LocalTime(TimePoint time) : _time(time) {}
    std::tm Fields() const;

    TimePoint _time;
};

} // namespace Saltwake::Engine
