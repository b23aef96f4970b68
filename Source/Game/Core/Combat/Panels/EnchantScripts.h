#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Game/Core/Engine/Icons/Hover.h"
#include "Game/Core/Rules/Magic/Enchantments.h"

namespace Game {

class TCombat;
struct TSpellEntry;

/// An enchantment in force: its spell on a disc, above its caster on a hexagon.
class TEnchantIcon : public TFadingIcon {
public:
    static constexpr float Size = 48;
    static constexpr int PassCount = 6;

    TEnchantIcon(TEngine& OwnEngine, const TCombat& OwnCombat, const TEnchantment& OwnEntry);

    bool StandsFor(const TEnchantment& Other) const;
    bool HitTest() const override;

    TEnchantment Entry;
    const TSpellEntry& Spell;

private:
    void Animate() override { HoverGlow.Light(HitTest()); }
    void Render(int Pass) override;
    void DrawSpell();
    void DrawHexagon(int Pattern, TColor Color);

    TVec2 DiscCentre() const { return Position - TVec2(0, 8) * EasedAlpha(); }
    TBox HexagonBox() const;
    TColor SpellColor() const;
    TColor Lit(TColor Color) const;

    const TCombat& Combat;
    THover HoverGlow;
};

/// The box under the row that tells what an enchantment does and how much is left of it.
class TEnchantSpellDescIcon : public TFadingIcon {
public:
    TEnchantSpellDescIcon(TEngine& OwnEngine, const TSpellEntry& OwnSpell) : TFadingIcon(OwnEngine), Spell(OwnSpell) {}

    const TSpellEntry& Spell;
    int Turns = 0;
    int Strength = 0;

private:
    void Render(int Pass) override;
    void DrawPanels(const TBox& Band, const TBox& TextPanel);
    void DrawMarkers(const TImage& Image, int Pattern, int Count, TBox First);
};

} // namespace Game
