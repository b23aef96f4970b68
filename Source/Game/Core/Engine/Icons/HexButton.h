#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Game/Core/Engine/Icons/Hover.h"

namespace Game {

/// The ways in which hexagon buttons differ. The defaults are those of a menu's plain button.
struct THexLook {
    TColor Color = 0xFFE6DAF4;
    int PulseKey = 0;
    float PulseRate = 0.006812f;

    /// Away from the cursor, glow and body are darker by this part: 3 is a third, 0 not at all.
    int GlowDimming = 3;
    int BodyDimming = 2;

    /// Glow and body grow paler while the button is selected.
    bool PalesWhenSelected = false;
    bool Chimes = true;
    int EnableRise = 16;
    int HighlightPass = 3;

    /// The symbol starts as an imprint and comes out as the button appears.
    bool SymbolFadesIn = false;
};

/// The 54 x 61 glass hexagon of the menus: a glow in pass 0, the body in pass 1, what a subclass
/// shows on it in passes 2 and 3, and a highlight on top.
class THexButton : public TFadingIcon {
public:
    THexButton(TEngine& OwnEngine, const THexLook& OwnLook)
        : TFadingIcon(OwnEngine), Look(OwnLook), EnableFade{OwnLook.SymbolFadesIn ? 0 : TLevel::Full}
    {}

    /// A disabled button is never hit.
    bool HitTest() const override;

    /// How far the symbol has come out of its imprint, 0..1.
    float SymbolShown() const { return EnableFade.Fraction(); }

    bool Selected = false;
    bool Enabled = true;

protected:
    static constexpr int GlowPass = 0;
    static constexpr int BodyPass = 1;
    static constexpr int PicturePass = 2;
    static constexpr int UpperPicturePass = 3;

    virtual void DrawGlow();
    virtual void DrawPicture(int Pass) = 0;

    /// A picture the size of the body, which turns into a dark imprint as the button is disabled.
    /// `Imprint` is the strength of that, 0..1.
    void DrawSymbol(const TImage& Image, int Pattern, TColor Color, float Imprint);

    float Opacity() const;
    TBox BodyBox() const { return BoxAt({27, 30}, {54, 61}); }
    TBox GlowBox() const { return BoxAt({52, 51}, {104, 104}); }

    /// A box that grows with the button, and whose point `Pivot` lies at its position.
    TBox BoxAt(TVec2 Pivot, TVec2 Size) const { return {Position - Pivot * EasedAlpha(), Size * EasedAlpha()}; }

    void Animate() override;

    THexLook Look;
    THover Hover;
    TLevel SelectFade;
    TLevel EnableFade;

private:
    void Render(int Pass) override;
    TColor Shaded(int Dimming, int Paling) const;
};

/// The symbols of the menus' plain buttons, as their sheet has them.
enum class TMenuSymbol { Back, PreviousPage, NextPage, Screenshot, MainMenu, Rankings, Save, Load };

/// A hexagon button with one of the menus' symbols, which also sets the beat of its pulse.
class TMenuHexButton : public THexButton {
public:
    TMenuHexButton(TEngine& OwnEngine, TMenuSymbol OwnKind, THexLook OwnLook = {});

    const TMenuSymbol Kind;

private:
    void DrawPicture(int Pass) override;
};

} // namespace Game
