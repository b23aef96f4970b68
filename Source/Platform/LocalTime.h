#pragma once

#include "Platform/Files.h"

/// The local date and time as days since 1899-12-30, with the time of day as the fraction.
double LocalDateTime();

/// When a file was last written, in the same form; nothing when it is missing.
std::optional<double> FileDateTime(const TPath& File);

/// Such a moment as "07-Mar-2025" and as "09:41". One outside the years 1899 to 9999 reads as day 0.
std::string FormatDate(double DateTime);
std::string FormatTime(double DateTime);
