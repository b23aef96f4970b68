#include "Game/Campaign/Reports/StandingsRow.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

enum TColumn { Portrait = 0, Name = 1, Controller = 3, Team = 4, Spells = 5, Gems = 6, Triumphs = 8 };

struct TGemPlace {
    TMagicColor Color;
    bool Held;
};

/// The gems that a player holds, and after them the room that it has for more.
std::vector<TGemPlace> GemPlacesOf(const TPlayerMagic& Magic)
{
    std::vector<TGemPlace> Places;
    for (const TMagicColor Color : MagicColors)
        for (int Count = Magic.GetAmount(Color); Count > 0; --Count)
            Places.push_back({Color, true});
    for (const TMagicColor Color : MagicColors)
        for (int Count = Magic.GetCapacity(Color) - std::max(Magic.GetAmount(Color), 0); Count > 0; --Count)
            Places.push_back({Color, false});
    return Places;
}

/// A few gems lie side by side; more have to overlap.
float GemPitch(int Count)
{
    constexpr int Widths[] = {120, 120, 40, 60, 80, 100, 110};
    return Ratio(IsIndexOf(Count, Widths) ? Widths[Count] : 120, Count);
}

} // namespace

TStatusReportIcon::TStatusReportIcon(TEngine& OwnEngine, const TCampaign& Campaign, int PlayerIndex)
    : TPlayerRow(OwnEngine, Campaign, PlayerIndex, 710, {Portrait, Controller, Team, Spells, Triumphs}, {Name, Gems}),
      SpellShare(Campaign.Rankings.SpellRatio(PlayerIndex))
{}

void TStatusReportIcon::DrawCells()
{
    DrawPlayer();
    DrawControllerCell(Controller, static_cast<int>(Player.ControlKind));
    DrawTeamCell(Team, 2, Player.Team);
    DrawSymbolCell(Spells, 0, [this](const TFace& Face) { DrawSpellShare(Face); });
    DrawLongFace(Engine, Cell(Gems), 1);
    DrawGems(Cell(Gems));
    DrawLongFaceBorder(Engine, Cell(Gems));
    DrawSymbolCell(Triumphs, 1, [this](const TFace& Face) { DrawTriumphs(Face); });
}

void TStatusReportIcon::DrawSpellShare(const TFace& Face)
{
    const TFont& Font = Engine.Fonts.ErasBk12;
    const std::string Text = std::to_string(Round(SpellShare * 100)) + "%";
    const TBox Book(Face.Centre - TVec2(Font.Width(Text) / 2 + 16, 15), {28, 24});
    DrawShadowed(Engine, Engine.Images.MiniItems, MiniItemFrame::FirstItem + ItemNewSpell, Book, Face.Alpha);
    Font.DrawCentred(Engine.Canvas, Text, Face.Centre + TVec2(7, 1), {0xFFFFDB3D, 0xFFFF9708}, Face.Alpha);
}

void TStatusReportIcon::DrawGems(const TFace& Face)
{
    const std::vector<TGemPlace> Places = GemPlacesOf(Player.Magic);
    const float Pitch = GemPitch(CountOf(Places));
    TVec2 Centre = Face.Centre + TVec2(37 - (CountOf(Places) - 1) * Pitch / 2, 0);
    for (const TGemPlace& Place : Places) {
        DrawGem(Place.Color, Place.Held, Centre, Face.Alpha);
        Centre.X += Pitch;
    }
}

void TStatusReportIcon::DrawGem(TMagicColor Color, bool Held, TVec2 Centre, float Opacity)
{
    const TImage& Image = Engine.Images.Crystals;
    const int Pattern = CrystalFrame::FirstGem + static_cast<int>(Color);
    const TBox Box = TBox::Around(Centre, {20, 23});
    DrawShadow(Engine, Image, Pattern, DropShadowBox(Box), Opacity * Ratio(Held ? 192 : 96, 255));
    if (Held)
        Engine.Canvas.Draw(Image, Pattern, Box, Faded(White, Opacity));
    else
        DrawShadow(Engine, Image, Pattern, Box, Opacity * Ratio(160, 255));
}

void TStatusReportIcon::DrawTriumphs(const TFace& Face)
{
    const TFont& Font = Engine.Fonts.ErasBk15;
    const std::string Text = std::to_string(Player.Triumphs);
    DrawMiniItemIcon(Engine, Face.Centre - TVec2(Font.Width(Text) / 2 + 3, 0), ItemExtraTriumph, Face.Alpha);
    Font.DrawCentred(Engine.Canvas, Text, Face.Centre + TVec2(14, 0), {0xFFFFCE44, 0xFFFF7000}, Face.Alpha);
}

} // namespace Game
