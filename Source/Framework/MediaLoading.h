#pragma once

#include "Framework/Font.h"

class TArchiveAccess;
class TASDb;

/// The image that a record of an open archive holds.
std::optional<TImage> LoadImage(TArchiveAccess& Access, TASDb& Archive, std::string_view Record,
                                TImageOptions Options = {});

/// The font that a description such as "/media.data | Tahoma8.xml" lays over an image.
std::optional<TFont> LoadFont(TArchiveAccess& Access, std::string_view DescriptionLink, const TImage& Image,
                              TFontSpacing Spacing = {}, const TFontStyles& Styles = {});
