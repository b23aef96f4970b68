#include "Game/Campaign/World/TurnStrip.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Rules/Players/GameWizards.h"

namespace Game {

namespace {

constexpr TBandColors StripColors{.Panel = {{0x80BDC8D5, 0x8093A4B9}, {0x20D6DDE5, 0x20C3CCD8}}, .TopLine = 0x80BDC8D5};
constexpr float StripHeight = 20;

} // namespace

void DrawTurnStrip(TEngine& Engine, const TWizard& Wizard, float Risen)
{
    const int Bottom = Engine.Frame.Height();
    const float Left = TurnPortraitRight(Wizard, Risen) - StandingPortraitSide * Risen;
    DrawBand(Engine, Bottom - StripHeight * Risen, StripHeight * Risen, StripColors, Risen);
    DrawStandingPortrait(Engine, Wizard.Icon, {Left, Bottom}, Risen, Risen);
}

float TurnPortraitRight(const TWizard& Wizard, float Risen)
{
    return Wizard.IconAdd + StandingPortraitSide * (1 + Risen) / 2;
}

float TurnDiscRadius(float IconSize, float Risen)
{
    return 16 * Risen + 0.85f * IconSize;
}

void DrawTurnDisc(TEngine& Engine, TVec2 Centre, float Radius, float IconSize, TColor Color, float Alpha)
{
    DrawHalo(Engine, Centre, Radius, Color, Alpha);

    const float ShadowRadius = IconSize / 2 + 4;
    const TColor Rim = Faded(0x20000000, Alpha);
    Engine.Canvas.FillDisc(Centre, ShadowRadius - 1.5f, Faded(0x70000000, Alpha), Rim);
    Engine.Canvas.FillRing(Centre, ShadowRadius - 1.5f, ShadowRadius + 0.75f, Rim, 0);
}

} // namespace Game
