#pragma once

#include "Platform/Files.h"

/// The local date and time as days since 1899-12-30, with the time of day as the fraction.
double LocalDateTime();

/// When a file was last written, in the same form; nothing when it is missing.
std::optional<double> FileDateTime(const TPath& File);
