#include "Platform/TempFiles.h"

#include <cstdlib>
#include <unistd.h>

TPath MakeTempFileName(std::string_view Prefix)
{
    constexpr std::string_view Extension = ".tmp";

    std::error_code Error;
    const TPath Folder = std::filesystem::temp_directory_path(Error);
    if (Error)
        return {};

    std::string Name = (Folder / Prefix).string().append("XXXXXX").append(Extension);
    const int Handle = ::mkstemps(Name.data(), static_cast<int>(Extension.size()));
    if (Handle < 0)
        return {};
    ::close(Handle);
    return Name;
}
