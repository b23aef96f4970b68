#include "Game/Campaign/Menus/Wizards/WizardMenuScripts.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr int TopPass = 4;
constexpr int MaxNameLength = 32;

constexpr TEditStyle NameStyle{.Colors = {0xFFE6F5FF, 0xFF9EC9FF},
                               .CaretColor = 0x80BCA6E0,
                               .HoverColor = 0x80A6BBE0,
                               .Alignment = TEditAlignment::Left,
                               .VerticalOffset = 3};

} // namespace

TPlayerIcon::TPlayerIcon(TEngine& OwnEngine, int OwnPlayer, int OwnPicture, int OwnTeam)
    : THexButton(OwnEngine, HexLookFor(TIconUse::Choice, TeamColor(OwnTeam), OwnPicture, 0.00874f)), Player(OwnPlayer),
      Picture(OwnPicture), Team(OwnTeam)
{}

void TPlayerIcon::DrawPicture(int Pass)
{
    if (Pass == PicturePass)
        DrawSymbol(Engine.Images.MiniPlayers, Picture, Hover.Dimmed(White, 3), 0);
}

TMagicColorIcon::TMagicColorIcon(TEngine& OwnEngine, TMagicColor OwnColor, int OwnSlot)
    : TPictureHexagon(OwnEngine,
                      HexLookFor(TIconUse::Choice, TerritoryColor(GemCellColor(OwnColor)), static_cast<int>(OwnColor)),
                      OwnEngine.Images.Realms, static_cast<int>(OwnColor)),
      Color(OwnColor), Slot(OwnSlot)
{}

void TMagicColorIcon::DrawGlow()
{
    DrawShadow(Engine, Engine.Images.MiniGlow, 0, GlowBox(), 0.75f * Opacity());
}

TEditBoxIcon::TEditBoxIcon(TEngine& OwnEngine, std::string_view Name)
    : TFadingIcon(OwnEngine), Edit(OwnEngine, NameStyle)
{
    Edit.SetMaxLength(MaxNameLength);
    Edit.SetText(Name);
}

void TEditBoxIcon::Animate()
{
    // A box on its way out must not take the keys that are meant for its successor.
    Edit.Enabled = !IsClosing() && !Engine.Frame.TutorialVisible;
}

void TEditBoxIcon::Render(int Pass)
{
    if (Pass != TopPass || Alpha <= 0)
        return;
    const TFrameState& Frame = Engine.Frame;
    const TPoint Size = Round(TVec2(300, 32) * EasedAlpha());
    const float Away = Frame.Width() * (IsClosing() ? 0.75f : 0.25f);
    const TPoint TopLeft = Round({Lerp(Away, Position.X - Size.X / 2.0f, EasedAlpha()), Position.Y - Size.Y / 2.0f});
    const TRect Panel = TRect::At(TopLeft - TPoint{4, 2}, Size + TPoint{8, 4});

    DrawPatternPanel(Engine, Panel, {{0x808A73B4, 0x80594580}, {0x20C3B7D8, 0x209581BB}});
    Edit.Box = TRect::At(TopLeft, Size);
    Edit.Alpha = EasedAlpha() * (0.5f + 0.5f * EasePulse(Frame.FrameCounter * 0.0075f));
    Edit.SetFont(Engine.Fonts.ErasBk18, EasedAlpha());
    Edit.Draw();
    Engine.Canvas.Outline(Panel, Faded(0x40A391C4, Edit.Alpha));
}

bool TMenuButtonIcon::HitTest() const
{
    static constexpr TPoint Outline[] = {{26, 1}, {84, 1}, {108, 16}, {108, 45}, {85, 58}, {25, 58}, {2, 44}, {2, 15}};
    return IsCursorInside(Outline, {55, 30}, EasedAlpha());
}

void TMenuButtonIcon::Render(int Pass)
{
    constexpr int BodyFrame = 0;
    constexpr int HighlightFrame = 1;
    constexpr int SymbolFrame = 2;

    TCanvas& Canvas = Engine.Canvas;
    const TImage& Sheet = Engine.Images.MenuButtons;
    const float Scale = EasedAlpha();
    const float Opacity = EasedAlpha() * BreatheGently(Engine.Frame);
    const TColor Glass = Hover.Dimmed(0xFFD8F2FF, 3);
    const TBox Body{Position - TVec2(55, 30) * Scale, TVec2(111, 61) * Scale};

    if (Pass == 0)
        Canvas.Draw(Engine.Images.LargeHexGlow, 0, {Body.TopLeft - TVec2(15, 15) * Scale, TVec2(140, 90) * Scale},
                    Faded(Glass, Opacity / 2));
    else if (Pass == 1)
        Canvas.Draw(Sheet, BodyFrame, Body, Faded(Glass, Opacity));
    else if (Pass == 3)
        Canvas.Draw(Sheet, SymbolFrame, Body, Faded(Hover.Dimmed(White, 3), Opacity));
    else if (Pass == TopPass)
        Canvas.Draw(Sheet, HighlightFrame, Body, Faded(White, Opacity));
}

} // namespace Game
