#include "Shared/Archive/ArchiveLinks.h"

#include "Base/Text.h"

namespace {

constexpr char LinkMark = '|';

} // namespace

bool IsArchiveLink(std::string_view Link)
{
    const std::size_t Mark = Link.find(LinkMark);
    return Mark != std::string_view::npos && Mark > 0 && Mark + 1 < Link.size();
}

TLinkTarget ResolveLink(const TPath& ProgramFolder, std::string_view Link)
{
    if (!IsArchiveLink(Link))
        return {PathBelow(ProgramFolder, Trim(Link)), std::nullopt};

    const std::size_t Mark = Link.find(LinkMark);
    return {PathBelow(ProgramFolder, Trim(Link.substr(0, Mark))), std::string(Trim(Link.substr(Mark + 1)))};
}
