#include "Support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace Disk = std::filesystem;

void SetWritable(const TPath& Folder, bool Writable)
{
    const auto Change = [Writable](const TPath& Entry) {
        Disk::permissions(Entry, Disk::perms::owner_write,
                          Writable ? Disk::perm_options::add : Disk::perm_options::remove);
    };
    Change(Folder);
    for (const Disk::directory_entry& Entry : Disk::recursive_directory_iterator(Folder))
        if (!Entry.is_symlink())
            Change(Entry.path());
}

/// A thread that never had the right does not get it.
void SetIgnoringPermissions(bool Ignoring)
{
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Rights[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &Header, Rights);

    const std::uint32_t Right = Rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    Rights[0].effective = Ignoring ? Rights[0].effective | Right : Rights[0].effective & ~Right;
    ::syscall(SYS_capset, &Header, Rights);
}

} // namespace

TReadOnlyFolder::TReadOnlyFolder(TPath Folder) : Path(std::move(Folder))
{
    SetWritable(Path, false);
    SetIgnoringPermissions(false);
}

TReadOnlyFolder::~TReadOnlyFolder()
{
    SetIgnoringPermissions(true);
    SetWritable(Path, true);
}
