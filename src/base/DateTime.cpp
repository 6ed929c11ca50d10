/*
 * Converts between ticks, calendar dates and ISO 8601 text, using the day count of `std::chrono`
 * from 1970. Parsing makes one pass from left to right with a StampReader. A malformed field does
 * not stop the pass but sets a flag in the reader, so the fields mean nothing until that flag has
 * been checked. Arithmetic clamps the span first and the result again in the constructor, which
 * holds a moment within its range.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Brackenvow
{

namespace
{

namespace Chrono = std::chrono;

// The days from 0001-01-01, which is tick 0, to 1970-01-01.
constexpr TimeSpan UnixEpoch = Chrono::days(719'162);
constexpr int FractionDigits = 7;

// A moment is at most about 3.2e18 ticks. With the span held to the same size, a sum or difference
// stays below 6.4e18 and cannot overflow 64 bits before the constructor clamps it.
std::int64_t ClampedTicks(TimeSpan span)
{
    return std::clamp(span.count(), -DateTime::MaxTicks, DateTime::MaxTicks);
}

// Does not check the date: 31 April passes through, and `ok()` tells it apart.
Chrono::year_month_day CalendarDate(int year, int month, int day)
{
    return Chrono::year(year) / Chrono::month(static_cast<unsigned>(month)) / Chrono::day(static_cast<unsigned>(day));
}

/// Reads the fields of a time stamp from left to right, and remembers whether any was malformed.
class StampReader
{
public:
    explicit StampReader(std::string_view text) : _rest(text) {}

    bool IsComplete() const { return _isValid && _rest.empty(); }
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    bool Accept(char symbol)
    {
        if (!_rest.starts_with(symbol))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char symbol) { _isValid &= Accept(symbol); }

    // Needs exactly `digits` digits, so "5:" is malformed where two are wanted. The result is
    // clamped even then: month 13 marks the stamp as malformed and returns 12.
    int Number(int digits, int min, int max)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits)
            value = value * 10 + TakeDigit();
        _isValid &= digits == 0 && value >= min && value <= max;
        return std::clamp(value, min, max);
    }

    TimeSpan Fraction()
    {
        // Missing places count as zeros, so ".5" gives 5,000,000 ticks. Digits after the seventh
        // are consumed without rounding; left in place, they would make the stamp incomplete.
        _isValid &= AtDigit();
        std::int64_t ticks = 0;
        for (int place = 0; place < FractionDigits; ++place)
            ticks = ticks * 10 + (AtDigit() ? TakeDigit() : 0);
        while (AtDigit())
            TakeDigit();
        return TimeSpan(ticks);
    }

private:
    int TakeDigit()
    {
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _isValid = true;
};

TimeSpan ReadTime(StampReader& reader)
{
    TimeSpan time = Chrono::hours(reader.Number(2, 0, 23));
    reader.Expect(':');
    time += Chrono::minutes(reader.Number(2, 0, 59));
    if (reader.Accept(':'))
        time += Chrono::seconds(reader.Number(2, 0, 59));
    if (reader.Accept('.'))
        time += reader.Fraction();
    return time;
}

// None means that the stamp names no zone, which Parse keeps apart from an offset of zero.
std::optional<TimeSpan> ReadUtcOffset(StampReader& reader)
{
    if (reader.Accept('Z'))
        return TimeSpan::zero();
    const bool isBehind = reader.Accept('-');
    if (!isBehind && !reader.Accept('+'))
        return std::nullopt;

    TimeSpan offset = Chrono::hours(reader.Number(2, 0, 23));
    // The colon and the minutes are optional: "+05", "+0530" and "+05:30" are all read.
    if (reader.Accept(':') || reader.AtDigit())
        offset += Chrono::minutes(reader.Number(2, 0, 59));
    return isBehind ? -offset : offset;
}

} // namespace

TimeSpan FromSeconds(double seconds)
{
    constexpr auto limit = static_cast<double>(DateTime::MaxTicks);
    // Not-a-number would pass through the clamp unchanged, so it is caught first. The clamp comes
    // before the rounding because `llround` has no defined result beyond 64 bits.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TimeSpan::period::den, -limit, limit)));
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), _kind(kind)
{}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second)
{
    const Chrono::sys_days date(CalendarDate(year, month, day));
    return FromUnixTime(date.time_since_epoch() + Chrono::hours(hour) + Chrono::minutes(minute) +
                        Chrono::seconds(second));
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch)
{
    return DateTime(UnixEpoch.count(), DateTimeKind::Utc) + sinceEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    StampReader reader(text);
    const int year = reader.Number(4, 1, 9999);
    reader.Expect('-');
    const int month = reader.Number(2, 1, 12);
    reader.Expect('-');
    const int day = reader.Number(2, 1, 31);
    const TimeSpan time = reader.Accept('T') || reader.Accept(' ') ? ReadTime(reader) : TimeSpan::zero();
    const std::optional<TimeSpan> offset = ReadUtcOffset(reader);
    // The reader lets day 31 pass in any month, so only `ok()` rejects 31 April.
    if (!reader.IsComplete() || !CalendarDate(year, month, day).ok())
        return std::nullopt;

    // An offset ahead of UTC is subtracted and may move the date: 2024-03-01T01:30+02:00 becomes
    // 2024-02-29T23:30Z.
    const DateTime moment = FromUtc(year, month, day) + (time - offset.value_or(TimeSpan::zero()));
    // FromUtc marks its result as UTC, so a stamp without a zone has to be given its kind anew.
    return DateTime(moment.Ticks(), offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToIso8601() const
{
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:0{}}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second(), _ticks % TimeSpan::period::den, FractionDigits);
    // The point stops the erasing, so zeros of the seconds survive: "30.5000000" becomes "30.5",
    // and "30.0000000" becomes "30." and then "30".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return _kind == DateTimeKind::Utc ? text + 'Z' : text;
}

TimeSpan DateTime::UnixTime() const
{
    return TimeSpan(_ticks) - UnixEpoch;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    return DateTime(_ticks + ClampedTicks(span), _kind);
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return DateTime(_ticks - ClampedTicks(span), _kind);
}

Chrono::year_month_day DateTime::Calendar() const
{
    // Moments before 1970 are negative. An hour before the epoch must floor to day -1, 31 December
    // 1969; truncation would give day 0.
    return Chrono::sys_days(Chrono::floor<Chrono::days>(UnixTime()));
}

} // namespace Brackenvow
