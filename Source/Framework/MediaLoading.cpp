#include "Framework/MediaLoading.h"

#include "Shared/Archive/ArchiveAccess.h"

std::optional<TImage> LoadImage(TArchiveAccess& Access, TASDb& Archive, std::string_view Record, TImageOptions Options)
{
    const std::optional<TBytes> Bytes = Access.Read(Archive, Record);
    std::optional<TImageRecord> Stored = Bytes ? ReadImageRecord(*Bytes) : std::nullopt;
    if (!Stored)
        return std::nullopt;
    return TImage(std::move(*Stored), Options, std::string(Record));
}

std::optional<TFont> LoadFont(TArchiveAccess& Access, std::string_view DescriptionLink, const TImage& Image,
                              TFontSpacing Spacing, const TFontStyles& Styles)
{
    const std::optional<TBytes> Xml = Access.Read(DescriptionLink);
    std::optional<TFontDescription> Description = Xml ? ReadFontDescription(*Xml) : std::nullopt;
    if (!Description || !Image.IsLoaded())
        return std::nullopt;
    return TFont(Image, std::move(*Description), Spacing, Styles);
}
