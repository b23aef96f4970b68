#include "Game/Campaign/Interludes/CreditsMenu.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

namespace {

struct TCreditLine {
    std::string_view Key;
    TFont TGameFonts::*Font;
    TGradient Colors;

    /// Fractions of the screen, and pixels further down.
    TVec2 Anchor;
    int Drop;
    float SlideFrom;
    float DelaySeconds;
};

constexpr TGradient Role{0xFFFFF33D, 0xFF68B900};
constexpr TGradient Name{0xFFD3FF49, 0xFF479F41};
constexpr TGradient SmallPrint{0xFFDFE9EF, 0xFF9FB2C9};

constexpr TCreditLine Lines[] = {
    {"CodeBy", &TGameFonts::ErasBk18, Role, {0.32, 0.3}, 0, -400, 0},
    {"ProgrammerName", &TGameFonts::ErasBk18, Name, {0.32, 0.3}, 30, -400, 0.25f},
    {"GraphicsBy", &TGameFonts::ErasBk18, Role, {0.68, 0.3}, 0, 400, 0.5f},
    {"ArtistName", &TGameFonts::ErasBk18, Name, {0.68, 0.3}, 30, 400, 0.75f},
    {"MusicBy", &TGameFonts::ErasBk18, {0xFFD4F2F8, 0xFF0FEC7A}, {0.5, 0.475}, 0, -400, 1},
    {"ComposerName", &TGameFonts::ErasBk18, {0xFFA8FF85, 0xFF4EBA82}, {0.5, 0.475}, 30, 300, 1.25f},
    {"ComposerSite", &TGameFonts::Tahoma9b, {0xFFDAFF6B, 0xFF2ED248}, {0.5, 0.475}, 55, 200, 1.5f},
    {"CreditsUn4seen", &TGameFonts::Tahoma9b, SmallPrint, {0.5, 0.775}, -51, -400, 2},
    {"CreditsHallowick", &TGameFonts::Tahoma9b, SmallPrint, {0.5, 0.775}, -34, 400, 2.25f},
    {"CreditsFramework", &TGameFonts::Tahoma9b, SmallPrint, {0.5, 0.775}, -17, 400, 2.5f},
    {"CopyrightNotice", &TGameFonts::ErasBk15, Name, {0.5, 0.85}, 0, -400, 3},
};

} // namespace

TCreditsMenu::TCreditsMenu(TEngine& OwnEngine) : TPromptScreen(OwnEngine, ModeCredits, ReportFade, 20 * TicksPerSecond)
{}

void TCreditsMenu::DrawContent()
{
    if (Root.IsEmpty())
        BuildLines();
    const float Alpha = Fade.Fade.Eased();
    DrawTurningWorld(Engine, Frame.Centre(), 1.2f, 0.35f * Alpha);
    Canvas.Draw(Engine.Images.MiravelMiniTitle, 0, TQuad::Around(Frame.At(0.5f, 0.15f), {512, 72}),
                Faded(White, Alpha));
    Root.RenderTree();
}

void TCreditsMenu::BuildLines()
{
    for (const TCreditLine& Line : Lines)
        AddSlideTitle(Root,
                      {.Text = Engine.Phrases.GetText(Line.Key),
                       .Font = Engine.Fonts.*Line.Font,
                       .Colors = Line.Colors,
                       .Centre = Round(Line.Anchor * Frame.ScreenSize) + TPoint{0, Line.Drop},
                       .Timing = {Line.DelaySeconds, 1, 30, 1}},
                      Line.SlideFrom, Line.SlideFrom);
}

} // namespace Game
