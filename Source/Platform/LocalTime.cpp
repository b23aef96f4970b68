#include "Platform/LocalTime.h"

#include "Base/Text.h"

#include <cmath>
#include <ctime>
#include <sys/stat.h>

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double DaysBefore1970 = 25569;
constexpr double DaysBefore10000 = 2958466;

double ToLocalDays(std::time_t Moment)
{
    std::tm Local{};
    ::localtime_r(&Moment, &Local);
    return DaysBefore1970 + static_cast<double>(Moment + Local.tm_gmtoff) / SecondsPerDay;
}

/// The days are local already, so no zone is applied.
std::tm ToCalendar(double DateTime)
{
    const double Days = DateTime >= 0 && DateTime < DaysBefore10000 ? DateTime : 0;
    const std::time_t Moment = std::llround((Days - DaysBefore1970) * SecondsPerDay);
    std::tm Calendar{};
    ::gmtime_r(&Moment, &Calendar);
    return Calendar;
}

} // namespace

double LocalDateTime()
{
    return ToLocalDays(std::time(nullptr));
}

std::optional<double> FileDateTime(const TPath& File)
{
    struct stat Status {};
    if (::stat(File.c_str(), &Status) != 0)
        return std::nullopt;
    return ToLocalDays(Status.st_mtime);
}

std::string FormatDate(double DateTime)
{
    // Not the locale's names, which the game's fonts may not be able to show.
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm Calendar = ToCalendar(DateTime);
    return ZeroPad(Calendar.tm_mday, 2) + "-" + Months[Calendar.tm_mon] + "-" + ZeroPad(1900 + Calendar.tm_year, 4);
}

std::string FormatTime(double DateTime)
{
    const std::tm Calendar = ToCalendar(DateTime);
    return ZeroPad(Calendar.tm_hour, 2) + ":" + ZeroPad(Calendar.tm_min, 2);
}
