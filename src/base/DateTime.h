#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brackenvow
{

/// A length of time in ticks of 100 ns. Coarser `std::chrono` durations convert to it by themselves.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Rounds to the nearest tick and saturates; not-a-number is no time.
TimeSpan FromSeconds(double seconds);

constexpr double TotalSeconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local,
};

/// A moment of the years 1 to 9999, in ticks since their first midnight. Whatever would leave that range stops at its
/// edge. The kind is only carried along: it takes no part in comparisons.
class DateTime
{
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    /// Reads ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset. A time with an offset
    /// comes back as the same moment in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, with as many digits of the fraction as it needs, and "Z" for UTC.
    std::string ToIso8601() const;

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    TimeSpan UnixTime() const;

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks) % std::chrono::days(1); }

    int Year() const { return static_cast<int>(Calendar().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    int Hour() const { return Count<std::chrono::hours>(24); }
    int Minute() const { return Count<std::chrono::minutes>(60); }
    int Second() const { return Count<std::chrono::seconds>(60); }
    int Millisecond() const { return Count<std::chrono::milliseconds>(1000); }

    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return (Count<std::chrono::days>(7) + 1) % 7; }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    template <class Unit>
    int Count(int period) const
    {
        return static_cast<int>(TimeSpan(_ticks) / Unit(1) % period);
    }

    std::chrono::year_month_day Calendar() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Brackenvow
