#pragma once
// Calendar arithmetic on the UTC calendar and the two date texts the bundle writes: the
// en-US general date-time text ("3/14/2026 12:00:00 AM") and ISO-8601 UTC time stamps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UtcDate {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

// The UTC calendar day (days since 1970-01-01) that holds this Unix time.
std::int64_t DayOfMicros(std::int64_t unixMicros);
std::int64_t DayOfSeconds(std::int64_t unixSeconds);

// "M/D/YYYY h:mm:ss AM" for a Unix time in seconds.
std::string UsDateTimeText(std::int64_t unixSeconds);
// Reads en-US date text: "M/D/YYYY", optionally followed by "h:mm[:ss] AM|PM" or a
// 24-hour "H:mm[:ss]"; surrounding blanks are allowed. Returns the Unix time in seconds,
// taking the text as UTC, or nothing when the text is not such a date.
std::optional<std::int64_t> ParseUsDateTime(std::string_view text);

// "2026-03-14T17:07:09.123Z".
std::string IsoText(std::int64_t unixMicros);

}  // namespace UtcDate
