/*
 * Does calendar arithmetic on dates packed into one decimal number. Packed dates are unpacked into
 * chrono dates first, since subtracting the numbers themselves would go wrong at month ends. The
 * current day comes from the engine's wall clock, read in the device's time zone.
 */
#include "common/Dates.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

#include <ctime>

namespace vorlisk {
namespace {

using namespace std::chrono;

constexpr int TmFirstYear = 1900;

year_month_day unpack(int date) {
    // 20240315 gives 2024, then 202403 % 100 = 3, then 15.
    return year(date / 10000) / (date / 100 % 100) / (date % 100);
}

int pack(year_month_day date) {
    const unsigned monthAndDay = unsigned(date.month()) * 100 + unsigned(date.day());
    return int(date.year()) * 10000 + static_cast<int>(monthAndDay);
}

year_month_day today() {
    const std::time_t now = engine::wallClock::secondsSinceEpoch().count();
    std::tm local{};
    localtime_r(&now, &local);
    return year(local.tm_year + TmFirstYear) / (local.tm_mon + 1) / local.tm_mday;
}

} // namespace

int dateNowToInt() {
    return pack(today());
}

int dateNextToInt() {
    // Counting in sys_days carries over month and year ends, so 20231231 is followed by 20240101.
    return pack(sys_days(today()) + days(1));
}

int diffIntDate(int from, int to) {
    // Negative when `to` is the earlier date. 20240228 to 20240301 gives 2, because of the leap
    // day.
    return static_cast<int>((sys_days(unpack(to)) - sys_days(unpack(from))).count());
}

std::string lastSecondOfDate(int date) {
    const year_month_day day = unpack(date);
    std::tm last{};
    last.tm_year = int(day.year()) - TmFirstYear;
    last.tm_mon = static_cast<int>(unsigned(day.month())) - 1;
    last.tm_mday = static_cast<int>(unsigned(day.day()));
    last.tm_hour = 23;
    last.tm_min = last.tm_sec = 59;
    // Negative: the C library works out whether summer time applies.
    last.tm_isdst = -1;

    const seconds left = seconds(std::mktime(&last)) - engine::wallClock::secondsSinceEpoch();
    // Zero still counts as time left, so the last second itself reads 00:00:00.
    if (left < 0s) {
        return {};
    }
    const TimeParts parts = calculateTime(left);
    return engine::format("%02d:%02d:%02d", parts.hours, parts.minutes, parts.seconds);
}

TimeParts calculateTime(seconds duration) {
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds.
    return {static_cast<int>(duration / 1h), static_cast<int>(duration % 1h / 1min),
            static_cast<int>(duration % 1min / 1s)};
}

} // namespace vorlisk
