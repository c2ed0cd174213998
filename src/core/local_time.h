#pragma once

namespace core {

// The local date and time at the moment of Current().
class Time {
public:
    static Time Current();

    int GetYear() const { return year_; }        // four digits
    int GetMonth() const { return month_; }      // 0 to 11
    int GetDay() const { return day_; }          // 1 to 31
    int GetHours() const { return hours_; }      // 0 to 23
    int GetMinutes() const { return minutes_; }  // 0 to 59
    int GetSeconds() const { return seconds_; }  // 0 to 60

private:
    int year_ = 1970;
    int month_ = 0;
    int day_ = 1;
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
};

}  // namespace core
