#include "Game/Campaign/Menus/Main/MainMenuScripts.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

constexpr float RestSize = 48;
constexpr float FullSize = 89;

// How near the cursor must be for a button to start growing, and to reach its full size.
constexpr float FarReach = 84;
constexpr float NearReach = 24;

constexpr int BandPass = 0;
constexpr int GlowPass = 2;
constexpr int BodyPass = 3;
constexpr int SymbolPass = 4;
constexpr int HighlightPass = 5;

constexpr int BodyFrame = 0;
constexpr int HighlightFrame = 1;
constexpr int FirstSymbolFrame = 2;

constexpr TColor Glass = 0xFFE6DAF4;

/// From the button's centre to the middle of its label's left end, at full size.
constexpr TVec2 LabelOffset{70, 2};

} // namespace

bool TMainMenuButtonIcon::HitTest() const
{
    // The label stands beside the button, where a player clicks as readily as on the button.
    static constexpr TPoint Outline[] = {{44, 1}, {87, 25}, {87, 76}, {44, 100}, {1, 75}, {1, 26}};
    return Size > 0 && (IsCursorInside(Outline, {44, 50}, Scale()) || LabelBox().Contains(Engine.Frame.CursorPos));
}

TBox TMainMenuButtonIcon::LabelBox() const
{
    const TVec2 Extent = Engine.Fonts.ErasBk18.Extent(Label, LabelScale());
    return {Position + TVec2(LabelOffset.X * Scale(), LabelOffset.Y * Scale() - Extent.Y / 2), Extent};
}

void TMainMenuButtonIcon::Animate()
{
    const float Nearness =
        Clamp01((FarReach - Distance(Round(Position), Engine.Frame.CursorPos)) / (FarReach - NearReach));
    Size = EasedAlpha() * Lerp(RestSize, FullSize, Nearness);
    const bool Hovered = HitTest();
    Hover.Update(Engine, Hovered, Hovered && !IsClosing());
}

void TMainMenuButtonIcon::Render(int Pass)
{
    if (Size <= 0)
        return;
    TCanvas& Canvas = Engine.Canvas;
    const TImage& Sheet = Engine.Images.MainItems;
    const TBox Body{Position - TVec2(44, 51) * Scale(), TVec2(FullSize, 102) * Scale()};
    switch (Pass) {
    case BandPass: return DrawLightBand();
    case LabelPass: return DrawLabel();
    case GlowPass:
        return Canvas.Draw(Engine.Images.MainItemGlow, 0,
                           {Position - TVec2(59, 66) * Scale(), TVec2(119, 132) * Scale()},
                           Faded(Hover.Dimmed(Glass, 3), Opacity() / 2));
    case BodyPass: return Canvas.Draw(Sheet, BodyFrame, Body, Faded(Hover.Dimmed(Glass, 2), Opacity()));
    case SymbolPass:
        return Canvas.Draw(Sheet, FirstSymbolFrame + static_cast<int>(Entry), Body,
                           Faded(Hover.Dimmed(White, 2), Opacity()));
    case HighlightPass: return Canvas.Draw(Sheet, HighlightFrame, Body, Faded(White, Opacity()));
    }
}

void TMainMenuButtonIcon::DrawLightBand()
{
    const TColor Edge = MixColors(Faded(0x20B4AEBD, Opacity()), Faded(0x30AEB4BD, EasedAlpha()), Hover.Value);
    const TColor Core = MixColors(Faded(0x20786E87, Opacity()), Faded(0x306E7787, EasedAlpha()), Hover.Value);

    // A mesh whose outer points are all transparent.
    const std::array Across{-250.0f, -150.0f, 450.0f, 550.0f};
    const std::array Down{-32.0f, -25.6f, 0.0f, 25.6f, 32.0f};
    const std::array Colors{WithAlpha(Edge, 0), Edge, Core, Edge, WithAlpha(Edge, 0)};
    const auto ColorAt = [&](int Column, int Row) {
        return Column == 0 || Column == CountOf(Across) - 1 ? WithAlpha(Colors[Row], 0) : Colors[Row];
    };
    const auto PointAt = [&](int Column, int Row) { return Position + TVec2(Across[Column], Down[Row] * Scale()); };

    for (int Row = 1; Row < CountOf(Down); ++Row)
        for (int Column = 1; Column < CountOf(Across); ++Column)
            Engine.Canvas.Fill({PointAt(Column - 1, Row - 1), PointAt(Column, Row - 1), PointAt(Column, Row),
                                PointAt(Column - 1, Row)},
                               {ColorAt(Column - 1, Row - 1), ColorAt(Column, Row - 1), ColorAt(Column, Row),
                                ColorAt(Column - 1, Row)});
}

void TMainMenuButtonIcon::DrawLabel()
{
    const float Strength = Lerp(0.75f * Opacity(), 1.0f, Clamp01((Size - RestSize) / (FullSize - RestSize)));
    const auto Draw = [&](const TFont& Font, TGradient Colors, float Share) {
        if (Share > 0)
            Font.DrawAligned(Engine.Canvas, Label, Position + LabelOffset * Scale(), {0, 0.5}, Colors, Share * Strength,
                             LabelScale());
    };
    Draw(Engine.Fonts.ErasBk15, {0xFFF1F6FF, 0xFFC5D9FF}, 1 - Hover.Eased());
    Draw(Engine.Fonts.ErasBk18, {0xFFEBDAFF, 0xFF9662FF}, Hover.Eased());
}

float TMainMenuButtonIcon::Scale() const
{
    return Size / FullSize;
}

float TMainMenuButtonIcon::LabelScale() const
{
    return std::min(Size / RestSize, 1.0f);
}

float TMainMenuButtonIcon::Opacity() const
{
    return EasedAlpha() * Breathe(Engine.Frame, static_cast<int>(Entry), 0.006812f);
}

} // namespace Game
