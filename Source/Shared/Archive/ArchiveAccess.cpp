#include "Shared/Archive/ArchiveAccess.h"

#include "Shared/Archive/ArchiveLinks.h"

TArchiveAccess::TArchiveAccess(TPath ProgramFolder) : Folder(std::move(ProgramFolder)) {}

std::optional<TBytes> TArchiveAccess::Read(std::string_view Link)
{
    const TLinkTarget Target = ResolveLink(Folder, Link);
    if (!Target.RecordKey)
        return ReadFile(Target.File);

    TASDb Archive(Target.File, TOpenMode::ReadOnly);
    return Read(Archive, *Target.RecordKey);
}

std::optional<TBytes> TArchiveAccess::Read(TASDb& Archive, std::string_view RecordKey)
{
    const TAuthorization Authorization(Auth, Archive);
    return Archive.ReadRecord(RecordKey);
}
