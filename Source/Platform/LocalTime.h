#pragma once

/// The local date and time as days since 1899-12-30, with the time of day as the fraction.
double LocalDateTime();
