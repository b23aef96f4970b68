#include "Game/Campaign/Menus/Icons/PlayerHexagons.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

constexpr TColor ControlColors[ControlKindCount] = {0xFFD59449, 0xFFD5A549, 0xFFD5BA49,
                                                    0xFFC0FF00, 0xFF73FF00, 0xFF00FF62};

// The emblems that follow those of the teams.
constexpr int LoneTowerFrame = 8;
constexpr int BlankBannerFrame = 9;

} // namespace

THexLook HexLookFor(TIconUse Use, TColor Color, int PulseKey, float PulseRate)
{
    const bool IsChoice = Use == TIconUse::Choice;
    return {.Color = Color,
            .PulseKey = PulseKey,
            .PulseRate = PulseRate,
            .GlowDimming = IsChoice ? 3 : 0,
            .BodyDimming = IsChoice ? 3 : 0,
            .PalesWhenSelected = IsChoice,
            .Chimes = IsChoice,
            .EnableRise = 8};
}

TColor TeamColor(int Team)
{
    return TerritoryColor(Team == NoTeam ? CellColor::Brown : Team);
}

TTeamIcon::TTeamIcon(TEngine& OwnEngine, int OwnTeam, TIconUse OwnUse)
    : THexButton(OwnEngine, HexLookFor(OwnUse, TeamColor(OwnTeam), OwnTeam, THexLook().PulseRate)), Team(OwnTeam),
      Use(OwnUse)
{
    if (Use == TIconUse::Choice)
        Look.BodyDimming = 2;
}

void TTeamIcon::DrawPicture(int Pass)
{
    if (Pass != PicturePass)
        return;
    const TImage& Emblems = Engine.Images.TeamIcons;
    if (Use == TIconUse::Choice)
        DrawSymbol(Emblems, Team == NoTeam ? BlankBannerFrame : Team,
                   MixColors(MixColors(Look.Color, White, 160), White, SelectFade.Value), 1);
    else if (Team == NoTeam)
        DrawSymbol(Emblems, LoneTowerFrame, White, 1);
    else
        DrawSymbol(Emblems, Team, MixColors(Look.Color, White, 192), 1);
}

TControlIcon::TControlIcon(TEngine& OwnEngine, TControlKind OwnKind, TIconUse OwnUse)
    : THexButton(OwnEngine, HexLookFor(OwnUse, ControlColors[static_cast<int>(OwnKind)], static_cast<int>(OwnKind))),
      Kind(OwnKind), Use(OwnUse)
{}

void TControlIcon::DrawPicture(int Pass)
{
    if (Pass == PicturePass)
        DrawSymbol(Engine.Images.Controllers, static_cast<int>(Kind),
                   Use == TIconUse::Choice ? Hover.Dimmed(White, 2) : White, 0.75f);
}

TPictureHexagon::TPictureHexagon(TEngine& OwnEngine, const THexLook& OwnLook, const TImage& OwnImage, int OwnPattern)
    : THexButton(OwnEngine, OwnLook), Image(OwnImage), Pattern(OwnPattern)
{
    Look.HighlightPass = UpperPicturePass + 1;
}

void TPictureHexagon::DrawPicture(int Pass)
{
    if (Pass == PicturePass)
        DrawShadow(Engine, Image, Pattern, DropShadowBox(BodyBox()), Opacity() / 2);
    else
        Engine.Canvas.Draw(Image, Pattern, BodyBox(), Faded(White, Opacity()));
}

} // namespace Game
