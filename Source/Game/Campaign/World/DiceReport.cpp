#include "Game/Campaign/World/DiceReport.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

constexpr TSoundCue MarkerSound{TSample::DiceMove, 21000, 3000, 0.5f};
constexpr TColor BonusDiscColor = 0x80EDC592;
constexpr TColor WalkedDiscColor = 0x80AB9EC5;
constexpr float MarkerGap = 12;

} // namespace

TDiceReport::TDiceReport(TEngine& OwnEngine, const TCampaign& OwnCampaign)
    : TGameScreen(OwnEngine, {ModeWorldMap}), Campaign(OwnCampaign)
{
    Always(Events.EventProcess, Priority::DiceTick, &TDiceReport::ProcessEvent);
    On(Events.EventRender, Layer::DiceReport, &TDiceReport::RenderEvent);
}

void TDiceReport::Show(const TDiceRoll& NewRoll)
{
    State = TStripState::Appearing;
    Fade = {};
    Roll = NewRoll;
    HumanFlag = false;
    Markers.assign(Roll.Steps, {});
}

void TDiceReport::Hide(bool Human)
{
    HumanFlag = Human;
    if (State != TStripState::Hidden)
        State = TStripState::Hiding;
}

bool TDiceReport::IsVisible() const
{
    return State == TStripState::Hiding ? Fade.Value > 15 : State != TStripState::Hidden;
}

bool TDiceReport::IsRollShown() const
{
    return State == TStripState::Shown && (Markers.empty() || Markers.back().Growth >= 1);
}

void TDiceReport::ProcessEvent()
{
    if (!IsActive())
        State = TStripState::Hidden;

    switch (State) {
    case TStripState::Hidden: break;
    case TStripState::Appearing:
        Fade.Raise(32);
        if (Fade.IsFull())
            State = TStripState::Shown;
        break;
    case TStripState::Shown:
        GrowMarkers();
        DimMarkers();
        break;
    case TStripState::Hiding:
        ShrinkMarkers();
        DimMarkers();
        Fade.Lower(HumanFlag ? 16 : 32);
        if (Fade.IsZero())
            State = TStripState::Hidden;
        break;
    }
}

void TDiceReport::GrowMarkers()
{
    constexpr float SoundAt = 0.25f;
    for (TMarker& Marker : Markers) {
        const float Before = std::exchange(Marker.Growth, std::min(Marker.Growth + 0.05f, 1.0f));
        if (Before < SoundAt && Marker.Growth >= SoundAt)
            Engine.Play(MarkerSound);
        Marker.Size = EaseOut(Marker.Growth) * TurnIconSize;
        if (Marker.Size < TurnIconSize / 2)
            break;
    }
}

void TDiceReport::ShrinkMarkers()
{
    for (TMarker& Marker : Markers) {
        Marker.Size = std::max(Marker.Size - (HumanFlag ? 4 : 8), 0.0f);
        Marker.Growth = EaseInOut(Marker.Size / TurnIconSize);
    }
}

void TDiceReport::DimMarkers()
{
    for (int Index = 0; Index < Roll.Steps; ++Index)
        Markers[Index].Dim.Follow(Index < Roll.Steps - Remaining, 16, 16);
}

void TDiceReport::RenderEvent()
{
    if (State == TStripState::Hidden)
        return;

    const TMiniPlayer& Player = Campaign.Players[Roll.Player];
    const TWizard& Wizard = *Campaign.WizardOf(Player);
    const float Risen = State == TStripState::Hiding && HumanFlag ? 1 : Fade.Fraction();
    DrawTurnStrip(Engine, Wizard, Risen);
    DrawMarkers(Risen);
    Engine.Fonts.ErasBk18.DrawCentred(Canvas, Engine.Phrases.Format("XadvancesYcells", Player.Name, Roll.Steps),
                                      {Frame.Width() / 2, Frame.Height() - 80}, ShadesOf(Wizard.Color, 192, 96), Risen);
}

std::vector<TVec2> TDiceReport::MarkerCentres() const
{
    // Markers grow in their places, but the row closes up as they shrink.
    std::vector<TVec2> Centres;
    float RowWidth = 0;
    for (const TMarker& Marker : Markers) {
        const float Size = State == TStripState::Hiding ? Marker.Size : TurnIconSize;
        Centres.push_back({RowWidth + (Size + MarkerGap) / 2, Frame.Height() - (Size / 2 + 8)});
        RowWidth += Size + MarkerGap;
    }
    for (TVec2& Centre : Centres)
        Centre.X += Frame.Centre().X - RowWidth / 2;
    return Centres;
}

void TDiceReport::DrawMarkers(float Risen)
{
    const std::vector<TVec2> Centres = MarkerCentres();
    for (int Index = 0; Index < Roll.Steps; ++Index)
        DrawMarkerDisc(Index, Centres[Index], Risen);
    for (int Index = 0; Index < Roll.Steps; ++Index)
        DrawMarkerIcon(Index, Centres[Index], Risen * Markers[Index].Dim.Fraction(), Blend::Shadow);
    for (int Index = 0; Index < Roll.Steps; ++Index)
        DrawMarkerIcon(Index, Centres[Index], Risen * (1 - Markers[Index].Dim.Fraction()), Blend::Normal);
}

void TDiceReport::DrawMarkerDisc(int Index, TVec2 Centre, float Risen)
{
    const TMarker& Marker = Markers[Index];
    const TColor Fresh = BonusNumber(Index) > 0 ? BonusDiscColor : TurnDiscColor;
    const float Radius = TurnDiscRadius(Marker.Size, Risen) * (1 - Marker.Dim.Fraction() / 4);
    DrawTurnDisc(Engine, Centre, Radius, Marker.Size, MixColors(Fresh, WalkedDiscColor, Marker.Dim.Value),
                 Risen * Marker.Growth);
}

void TDiceReport::DrawMarkerIcon(int Index, TVec2 Centre, float Alpha, Blend Mode)
{
    const TMarker& Marker = Markers[Index];
    Canvas.Draw(Engine.Images.TurnItems, BonusNumber(Index), TQuad::Around(Centre, Marker.Size),
                Faded(White, Alpha * Marker.Growth), Mode);
}

} // namespace Game
