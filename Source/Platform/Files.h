#pragma once

#include "Base/Bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

using TPath = std::filesystem::path;

/// The folder of the running program, where its data, settings and saves are.
/// Only a program's `main` asks for it; everything else is handed the folder.
TPath FindProgramFolder();

/// A stored or typed name as a path of this host: "\" and "/" both separate folders.
TPath HostPath(std::string_view Name);

/// A name such as "/media.data" or "\saved\game1.sav" below a folder; leading separators are dropped.
TPath PathBelow(const TPath& Folder, std::string_view Name);

/// True for a name that cannot lead out of the folder it is put in.
bool IsBareFileName(std::string_view Name);

bool FileExists(const TPath& File);

/// All bytes of a regular file, or nothing when it cannot be read.
std::optional<TBytes> ReadFile(const TPath& File);

/// Replaces or creates a file, all or nothing: whatever fails and whenever the process dies, the old
/// content or the new one is there, whole. Returns the reason of a failure, or an empty code.
[[nodiscard]] std::error_code TryWriteFile(const TPath& File, TByteView Bytes);

/// `TryWriteFile` for callers that have no use for the reason.
[[nodiscard]] inline bool WriteFile(const TPath& File, TByteView Bytes)
{
    return !TryWriteFile(File, Bytes);
}

/// Creates a folder with its parents; true when it is there afterwards.
bool EnsureFolder(const TPath& Folder);

/// True when the file was there and is gone.
bool RemoveFile(const TPath& File);
