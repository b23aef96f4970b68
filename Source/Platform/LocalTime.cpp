#include "Platform/LocalTime.h"

#include <ctime>
#include <sys/stat.h>

namespace {

double ToLocalDays(std::time_t Moment)
{
    constexpr double SecondsPerDay = 86400;
    constexpr double DaysBefore1970 = 25569;

    std::tm Local{};
    ::localtime_r(&Moment, &Local);
    return DaysBefore1970 + static_cast<double>(Moment + Local.tm_gmtoff) / SecondsPerDay;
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
