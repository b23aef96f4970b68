#include "Platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// An open file or folder, closed with its scope.
class TDescriptor {
public:
    TDescriptor(const TPath& Path, int Flags) : Handle(::open(Path.c_str(), Flags | O_CLOEXEC, 0666)) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    ~TDescriptor()
    {
        if (IsOpen())
            ::close(Handle);
    }

    bool IsOpen() const { return Handle >= 0; }

    const int Handle;
};

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// Repeats a read or write until all bytes have passed.
template <typename TByte>
bool Transfer(int Handle, std::span<TByte> Bytes, auto Call)
{
    while (!Bytes.empty()) {
        const ssize_t Count = Call(Handle, Bytes.data(), Bytes.size());
        if (Count > 0)
            Bytes = Bytes.subspan(Count);
        else if (Count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

std::error_code WriteAndRename(const TPath& Temporary, const TPath& Target, TByteView Bytes)
{
    const TDescriptor File(Temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!File.IsOpen())
        return LastError();

    struct stat Old {};
    if (::stat(Target.c_str(), &Old) == 0)
        ::fchmod(File.Handle, Old.st_mode & ACCESSPERMS);

    if (!Transfer(File.Handle, Bytes, ::write) || ::fsync(File.Handle) != 0
        || ::rename(Temporary.c_str(), Target.c_str()) != 0)
        return LastError();
    return {};
}

} // namespace

TPath FindProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TPath HostPath(std::string_view Name)
{
    std::string Path(Name);
    std::ranges::replace(Path, '\\', '/');
    return Path;
}

TPath PathBelow(const TPath& Folder, std::string_view Name)
{
    return Folder / HostPath(Name).relative_path();
}

bool IsBareFileName(std::string_view Name)
{
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of(Forbidden) == Name.npos;
}

bool FileExists(const TPath& File)
{
    std::error_code Ignored;
    return std::filesystem::is_regular_file(File, Ignored);
}

std::optional<TBytes> ReadFile(const TPath& File)
{
    const TDescriptor Source(File, O_RDONLY | O_NONBLOCK);
    struct stat Status {};
    if (!Source.IsOpen() || ::fstat(Source.Handle, &Status) != 0 || !S_ISREG(Status.st_mode))
        return std::nullopt;

    TBytes Bytes(Status.st_size);
    if (!Transfer(Source.Handle, std::span(Bytes), ::read))
        return std::nullopt;
    return Bytes;
}

std::error_code TryWriteFile(const TPath& File, TByteView Bytes)
{
    // Through a link, the file it leads to is replaced and the link stays.
    std::error_code Error;
    const TPath Target = std::filesystem::weakly_canonical(std::filesystem::absolute(File, Error), Error);
    if (Error)
        return Error;

    // A rename would replace even a file that its owner has protected.
    if (::access(Target.c_str(), W_OK) != 0 && errno != ENOENT)
        return LastError();

    const TPath Temporary = Target.parent_path() / fmt::format(".writing-{}.tmp", ::gettid());
    RemoveFile(Temporary);
    Error = WriteAndRename(Temporary, Target, Bytes);
    if (Error) {
        RemoveFile(Temporary);
        return Error;
    }

    const TDescriptor Folder(Target.parent_path(), O_RDONLY | O_DIRECTORY);
    if (Folder.IsOpen())
        ::fsync(Folder.Handle);
    return {};
}

bool EnsureFolder(const TPath& Folder)
{
    std::error_code Ignored;
    std::filesystem::create_directories(Folder, Ignored);
    return std::filesystem::is_directory(Folder, Ignored);
}

bool RemoveFile(const TPath& File)
{
    return ::unlink(File.c_str()) == 0;
}
