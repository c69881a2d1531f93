/*
 * Converts between Unix time, calendar dates and text without using the system's time zone or
 * locale. The text writers split a time into a day number and the rest of that day, then turn the
 * day into year, month and day. The parser goes the other way: a cursor reads the fields, they are
 * checked against the calendar, and the day number is scaled back to seconds. Division that rounds
 * down keeps this right for times before 1970.
 */
#include "sdk/UtcDate.h"

#include <cctype>

#include <fmt/format.h>

namespace UtcDate {
namespace {

// C++ division rounds toward zero, so one is taken off when there is a remainder and the signs
// differ. Second -1 gives -1 / 86400 = 0, corrected to day -1, the last day of 1969.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// A tiny cursor over the text being parsed.
struct Reader {
    std::string_view s;
    std::size_t i = 0;
    void SkipBlanks() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    // Stops after maxDigits and leaves further digits unread, so a three-digit month fails at the
    // slash that must follow. The small limits passed by the parser also keep the value from
    // overflowing.
    bool Number(int maxDigits, int& out) {
        std::size_t start = i;
        int v = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < static_cast<std::size_t>(maxDigits))
            v = v * 10 + (s[i++] - '0');
        out = v;
        return i > start;
    }
    bool Char(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // The word must be given in upper case, since only the text is converted. On a mismatch the
    // cursor stays put, which lets the parser try AM and then PM at the same place.
    bool Word(std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(s[i + k])) != w[k]) return false;
        i += w.size();
        return true;
    }
    bool AtEnd() const { return i == s.size(); }
};

}  // namespace

// Counts years from March, so a leap day is the last day of its year and the month lengths fit one
// formula. 1970-01-01 becomes year 1969, month index 10 and day 306 of that year; with era 4 and
// day 135080 of the era this gives 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = FloorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t z = days + 719468;
    std::int64_t era = FloorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For day 0, doe is 135080, and (135080 - 92 +
    // 3 - 0) / 365 gives year 369 of the era.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t DayOfMicros(std::int64_t unixMicros) { return FloorDiv(unixMicros, 86'400'000'000LL); }
std::int64_t DayOfSeconds(std::int64_t unixSeconds) { return FloorDiv(unixSeconds, 86'400); }

std::string UsDateTimeText(std::int64_t unixSeconds) {
    std::int64_t day = DayOfSeconds(unixSeconds);
    std::int64_t secs = unixSeconds - day * 86'400;
    int y = 0, m = 0, d = 0;
    CivilFromDays(day, y, m, d);
    int hour = static_cast<int>(secs / 3600), minute = static_cast<int>(secs / 60 % 60), second = static_cast<int>(secs % 60);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", m, d, y, hour12, minute, second, hour < 12 ? "AM" : "PM");
}

std::optional<std::int64_t> ParseUsDateTime(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    int m = 0, d = 0, y = 0;
    if (!r.Number(2, m) || !r.Char('/') || !r.Number(2, d) || !r.Char('/') || !r.Number(4, y)) return std::nullopt;
    // The month is checked before DaysInMonth uses it, so the order of these tests matters.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    r.SkipBlanks();
    if (!r.AtEnd()) {
        if (!r.Number(2, hour) || !r.Char(':') || !r.Number(2, minute)) return std::nullopt;
        // Seconds may be left out, but a second colon must be followed by digits.
        if (r.Char(':') && !r.Number(2, second)) return std::nullopt;
        r.SkipBlanks();
        bool am = r.Word("AM"), pm = !am && r.Word("PM");
        if (am || pm) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 AM into 0 and 12 PM into 12, while 5 PM becomes 17.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        r.SkipBlanks();
        if (!r.AtEnd()) return std::nullopt;
    }
    return DaysFromCivil(y, m, d) * 86'400 + hour * 3600 + minute * 60 + second;
}

std::string IsoText(std::int64_t unixMicros) {
    std::int64_t day = DayOfMicros(unixMicros);
    // Never negative, because the day was rounded down: -1 microsecond prints as 23:59:59.999 on
    // 1969-12-31. Milliseconds are cut off, not rounded.
    std::int64_t micros = unixMicros - day * 86'400'000'000LL;
    int y = 0, m = 0, d = 0;
    CivilFromDays(day, y, m, d);
    std::int64_t secs = micros / 1'000'000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", y, m, d, secs / 3600, secs / 60 % 60, secs % 60,
                       micros % 1'000'000 / 1000);
}

}  // namespace UtcDate
