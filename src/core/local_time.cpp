/*
 * Reads the wall clock once and splits it into local calendar fields, using each platform's
 * reentrant conversion.
 */
#include "core/local_time.h"

#include <ctime>

namespace core {

Time Time::Current() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    const bool ok = localtime_s(&parts, &now) == 0;
#else
    const bool ok = localtime_r(&now, &parts) != nullptr;
#endif
    Time time;
    // On a failed conversion the defaults stand: midnight, 1 January 1970.
    if (!ok) {
        return time;
    }
    // tm_year counts from 1900, and tm_mon is already 0 to 11.
    time.year_ = parts.tm_year + 1900;
    time.month_ = parts.tm_mon;
    time.day_ = parts.tm_mday;
    time.hours_ = parts.tm_hour;
    time.minutes_ = parts.tm_min;
    time.seconds_ = parts.tm_sec;
    return time;
}

}  // namespace core
