#include "Platform/LocalTime.h"

#include <ctime>

double LocalDateTime()
{
    constexpr double SecondsPerDay = 86400;
    constexpr double DaysBefore1970 = 25569;

    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    ::localtime_r(&Now, &Local);
    return DaysBefore1970 + static_cast<double>(Now + Local.tm_gmtoff) / SecondsPerDay;
}
