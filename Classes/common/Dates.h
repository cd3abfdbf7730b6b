#pragma once

#include <chrono>
#include <string>

/// A date is the device's local date as the number YYYYMMDD.
namespace vorlisk {

int dateNowToInt();
/// Tomorrow.
int dateNextToInt();
/// Whole days from one date to the other.
int diffIntDate(int from, int to);
/// The time left until the date's last second as "hh:mm:ss"; empty when that has passed.
std::string lastSecondOfDate(int date);

struct TimeParts {
    /// Not wrapped at 24.
    int hours;
    int minutes;
    int seconds;
};

TimeParts calculateTime(std::chrono::seconds duration);

} // namespace vorlisk
