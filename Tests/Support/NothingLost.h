#pragma once

#include "Platform/Files.h"

#include <functional>

/// Tries an operation that replaces an existing file, and returns whether it did, against a disk
/// that fills up and a process that is killed, each at several points of the writing. Fails the
/// test if the old content suffers, a failure is reported as success or leaves files behind, or the
/// operation does not work afterwards. At the end the file holds the new content.
///
/// The hindered attempts run in child processes, so the operation itself should assert nothing.
void ExpectNothingLost(const TPath& File, const std::function<bool()>& Replace);
