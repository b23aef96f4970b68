#pragma once

#include "Game/Core/Engine/Icons/TextIcon.h"

namespace Game {

/// A place on a screen of any size: fractions of that size, then pixels.
struct TAnchor {
    TVec2 Fraction;
    TVec2 Offset;

    TPoint On(const TFrameState& Frame) const { return Round(Fraction * Frame.ScreenSize + Offset); }
};

/// A phrase with its look and its place.
struct THeading {
    std::string_view Key;
    TFont TGameFonts::*Font;
    TGradient Colors;
    TAnchor Anchor;
};

/// Shows a heading, which must outlive it.
class THeadingIcon : public TTextIcon {
public:
    THeadingIcon(TEngine& OwnEngine, const THeading& OwnHeading)
        : TTextIcon(OwnEngine, OwnEngine.Phrases.GetText(OwnHeading.Key), OwnEngine.Fonts.*OwnHeading.Font,
                    OwnHeading.Colors),
          Heading(OwnHeading)
    {}

    const THeading& Heading;
};

inline void PlaceHeadings(TScriptObject& Root)
{
    for (THeadingIcon* Icon : Root.ChildrenOf<THeadingIcon>())
        Icon->Position = Icon->Heading.Anchor.On(Root.GetEngine().Frame);
}

/// Lines up all icons of a class around a centre, each in the middle of the stretch that `LinkOf` gives it.
template <typename T>
void ChainIcons(TScriptObject& Root, TVec2 Centre, auto LinkOf)
{
    const std::vector<T*> Icons = Root.DrawnChildrenOf<T>();
    TVec2 Joint = Centre;
    for (const T* Icon : Icons)
        Joint -= LinkOf(*Icon) / 2;
    for (T* Icon : Icons) {
        Icon->Position = Joint + LinkOf(*Icon) / 2;
        Joint += LinkOf(*Icon);
    }
}

} // namespace Game
