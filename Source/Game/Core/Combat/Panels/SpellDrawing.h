#pragma once

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Rules/Players/PlayerMagic.h"

// What the pickers and the panels share when they show a spell.

namespace Game {

/// The patterns of "spellicons.image" that are not spells.
namespace SpellFrame {
inline constexpr int BackToColors = 0;
inline constexpr int Strength = 22;
} // namespace SpellFrame

/// The cream disc behind a round icon, from dull at 0 to bright at 1.
TColor IconHaloColor(float Brightness);

/// A spell that is out of reach or came to nothing: its shadow, with just enough of the picture to know it by.
void DrawGreyedSpell(TEngine& Engine, int Icon, const TQuad& Quad, float Alpha);

/// The colours that share the highest cost; none when nothing is to be paid.
std::vector<TMagicColor> CostliestColors(const TMagicCounts& Cost);

/// The bevelled strip of parchment that carries a wizard's or an enchantment's name.
void DrawParchment(TEngine& Engine, const TBox& Box, float Alpha);

/// A dark field on the parchment, for golden letters and markers that would be lost on its own colour.
void DrawInlay(TEngine& Engine, const TBox& Box, float Alpha);

/// The room for a spell's description. The text is kept inside it.
struct TDescriptionArea {
    TFont TGameFonts::*Font;
    TVec2 Size;
    std::optional<float> LineSpacing;

    /// The same room, at most this wide.
    TDescriptionArea Narrowed(float Width) const { return {Font, {std::min(Size.X, Width), Size.Y}, LineSpacing}; }

    bool Fits(const TGameFonts& Fonts, std::string_view Text) const;
    void Draw(TEngine& Engine, std::string_view Text, TVec2 TopLeft, TGradient Colors, float Alpha) const;
};

inline constexpr TDescriptionArea WizardPanelDescription{&TGameFonts::ErasBk15, {526, 122}, -4};
inline constexpr TDescriptionArea EnchantPanelDescription{&TGameFonts::ErasBk12, {424, 88}, std::nullopt};

} // namespace Game
