#include "Game/Campaign/Interludes/LogoMenu.h"

#include "Base/BuildSettings.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

namespace {

constexpr int HoldLength = 15 * TicksPerSecond;

float LogoSide(const TFrameState& Frame)
{
    return std::min(Frame.Width(), Frame.Height()) / 2.0f;
}

/// The home page as people say it, without its scheme.
std::string WebAddress()
{
    constexpr std::string_view Address = BuildSettings::HomePage;
    const std::size_t Slashes = Address.find("//");
    return std::string(Slashes == Address.npos ? Address : Address.substr(Slashes + 2));
}

} // namespace

TGameLogo::TGameLogo(TEngine& OwnEngine) : TGameScreen(OwnEngine, {ModeLogo})
{
    On(Events.EventRender, Layer::Menu, &TGameLogo::RenderEvent);
    On(Events.EventProcess, Priority::Normal, &TGameLogo::ProcessEvent);
    On(Events.EventKeyDown, Priority::Normal, &TGameLogo::KeyDownEvent);
    On(Events.EventMouseDown, Priority::Normal, &TGameLogo::MouseDownEvent);
}

void TGameLogo::Restart()
{
    Root.Clear();
    Respawn = true;
}

void TGameLogo::ProcessEvent()
{
    if (++TickCount > 1 && std::exchange(Respawn, false)) {
        AddTitles();
        Leaving = false;
    }

    Alpha.Follow(!Leaving, 2, 4);
    if (Leaving && Alpha.IsZero()) {
        Frame.GameMode = ModeMainMenu;
        Restart();
    } else if (!Leaving && ++HoldTicks >= HoldLength && Alpha.IsFull()) {
        Leaving = true;
        FadeOutPresentScripts(Root, 0.75f);
    }
    Root.UpdateTreeTagged(0);
}

void TGameLogo::RenderEvent()
{
    if (!Leaving)
        Canvas.Fill(Frame.Screen(), WithAlpha(Black, Alpha.Missing()));
    DrawRibbon();
    Root.RenderTree();
    if (Leaving)
        Canvas.Fill(Frame.Screen(), WithAlpha(LightCover, Alpha.Missing()));
}

void TGameLogo::CutShort()
{
    HoldTicks = HoldLength;
    Engine.Play(Cue::Dismiss);
}

void TGameLogo::AddTitles()
{
    const TVec2 BelowLogo = Frame.Centre() + TVec2(0, LogoSide(Frame) / 2);
    AddZoomTitle(Root,
                 {.Text = "Velunia Games",
                  .Font = Engine.Fonts.ErasBd40i,
                  .Colors = {0xFFE3F0FF, 0xFF95B5EC},
                  .Centre = BelowLogo - TVec2(0, 10),
                  .Timing = {1, 0.65f, 12, 1.5f},
                  .LetterDelayStep = 0.1f},
                 {200, 100}, {200, 0});
    AddMovingTitle(Root,
                   {.Text = WebAddress(),
                    .Font = Engine.Fonts.ErasBk15,
                    .Colors = {0xFFFFE489, 0xFFFF9A34},
                    .Centre = BelowLogo + TVec2(0, 24),
                    .Timing = {3, 1, 10, 1}},
                   {.StartScale = 4, .EndScale = 0});
}

void TGameLogo::DrawRibbon()
{
    constexpr int StripCount = 100;
    constexpr float Sway = 0.05f;
    const float Side = LogoSide(Frame);
    const TVec2 Origin = Frame.Centre() - TVec2(Side / 2, Side / 2 + 50);

    const auto LeftEdge = [&](float Down) {
        const float Wave =
            std::sin(Pi / 2 * Down + 0.025f * TickCount) + std::cos(2 * Pi * Down - 0.04f * TickCount) / 2;
        return Origin + TVec2(Sway * Wave, Down) * Side;
    };
    const auto RightEdge = [&](float Down) {
        const float Wave = std::sin(Pi / 2 * Down - 0.031f * TickCount + 0.5434955f)
                           + std::cos(2 * Pi * Down + 0.05231f * TickCount - 3.7007961f) / 2;
        return Origin + TVec2(1 + Sway * Wave, Down) * Side;
    };

    for (int Strip = 0; Strip < StripCount; ++Strip) {
        const float Top = Ratio(Strip, StripCount);
        const float Bottom = Ratio(Strip + 1, StripCount);
        Canvas.DrawMapped(Engine.Images.VeluniaLogo, {0, Top, 1, Bottom - Top},
                          {LeftEdge(Top), RightEdge(Top), RightEdge(Bottom), LeftEdge(Bottom)},
                          Faded(White, Alpha.Eased() / 2));
    }
}

} // namespace Game
