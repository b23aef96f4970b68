#include "Game/Campaign/Reports/VersusReport.h"

#include "Base/WideText.h"
#include "Game/Core/Combat/Results/CombatantRow.h"
#include "Game/Core/Engine/Scripts/GameParticles.h"
#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

namespace {

constexpr int RowHeight = 40;
constexpr int ShowTicks = 10 * TicksPerSecond;
constexpr int BehindEverything = -1;

/// One side of the combat: who it is, who leads it, its team and the item that it stands on.
class TVersusReportIcon : public TCombatantRow {
public:
    TVersusReportIcon(TEngine& OwnEngine, const TCombat& OwnCombat, int Slot)
        : TCombatantRow(OwnEngine, OwnCombat, Slot, {496, RowHeight}, {0, 3, 4, 5})
    {}

private:
    void DrawCells() override
    {
        DrawCombatant();
        DrawItemCell(5, 1, PawnItem());
    }
};

TQuad EmblemQuad(const TFrameState& Frame, float Scale)
{
    return TQuad::Around(Frame.Centre(), BackdropSide(Frame) * Scale);
}

/// The dragon behind the rows, which grows in for two seconds.
class TVersusIconScript : public TGameParticle {
public:
    explicit TVersusIconScript(TEngine& OwnEngine) : TGameParticle(OwnEngine) { LifeLength = 33 * TicksPerSecond; }

private:
    void DrawParticle(float) override
    {
        const float Grown = EaseInOut(Clamp01(Ratio(LifeCounter, 2 * TicksPerSecond)));
        const TQuad Quad = EmblemQuad(Engine.Frame, Lerp(0.3f, 1.0f, Grown));
        const TColor Tint = WithAlpha(White, Round(128 * Grown));
        Engine.Canvas.Draw(Engine.Images.VersusDragon, 0, Quad, Tint);
        Engine.Canvas.Draw(Engine.Images.VersusSpecular, 0, Quad, Tint);
    }
};

/// A faint copy of the dragon that shrinks onto it.
class TVersusIconGlow : public TGameParticle {
public:
    TVersusIconGlow(TEngine& OwnEngine, int Delay) : TGameParticle(OwnEngine)
    {
        DelayLength = Delay;
        LifeLength = 2 * TicksPerSecond;
    }

private:
    void DrawParticle(float Progress) override
    {
        Engine.Canvas.Draw(Engine.Images.VersusDragon, 0, EmblemQuad(Engine.Frame, 1.8f - Progress),
                           Faded(White, EasePulse(Progress) * 0.05f), Blend::Additive);
    }
};

} // namespace

TVersusReport::TVersusReport(TEngine& OwnEngine, const TCampaign& OwnCampaign)
    : TPromptScreen(OwnEngine, ModeVersus, ReportFade, ShowTicks), Campaign(OwnCampaign)
{}

void TVersusReport::Start()
{
    constexpr float Overshoot = 250;
    Root.Clear();
    AddEmblem();

    const std::vector<int> Slots = Order();
    const int Top = Round(Frame.Height() * 0.6 - CountOf(Slots) * RowHeight / 2.0);
    for (int Index = 0; Index < CountOf(Slots); ++Index)
        Root.Add<TVersusReportIcon>(Campaign.Combat, Slots[Index])
            .Place(Index, Top, Index % 2 ? -Overshoot : Overshoot, 1, 29);

    AddTitles(Top / 2);
    Engine.Play({TSample::Versus, 44100, 0, 0.5f});
}

std::vector<int> TVersusReport::Order() const
{
    return CombatantsBy(Campaign.Combat, [&](const TGamePlayer& Seat) {
        return std::tuple(-Seat.Team, Seat.Flags.Guardian, Campaign.GetMiniPlayerItem(Seat.MiniPlayerIndex),
                          WideLowerCase(Seat.Name), Seat.WizardIndex);
    });
}

void TVersusReport::AddEmblem()
{
    Root.Add<TVersusIconScript>().SetDrawOrder(BehindEverything);
    const int GlowCount = Engine.Settings.LowQuality ? 0 : 16;
    for (int Index = 0; Index < GlowCount; ++Index)
        Root.Add<TVersusIconGlow>(2 * Index).SetDrawOrder(BehindEverything);
}

void TVersusReport::AddTitles(int CentreY)
{
    constexpr TPresentTiming Timing{.AppearSeconds = 1, .ShowSeconds = 20, .DisappearSeconds = 1};
    const TTitle Heading{
        .Text = Engine.Phrases.GetText("Combat"),
        .Font = Engine.Fonts.ErasBd25,
        .Colors = {0xFFFFFF40, 0xFFE26A00},
        .Centre = {Frame.Centre().X, CentreY - 10},
        .Timing = Timing,
        .LetterDelayStep = 0.25f,
    };
    AddZoomTitle(Root, Heading, {200, 0}, {200, 0});
    AddMapTitle(Root, Campaign.Combat, Heading.Centre);
}

} // namespace Game
