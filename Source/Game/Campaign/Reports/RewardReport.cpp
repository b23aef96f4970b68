#include "Game/Campaign/Reports/RewardReport.h"

namespace Game {

namespace {

constexpr TTablePace RewardPace{.Overshoot = 300, .SlideSeconds = 1, .ShowSeconds = 20};

/// A player, its team and its reward.
class TRewardReportIcon : public TPlayerRow {
public:
    TRewardReportIcon(TEngine& OwnEngine, const TCampaign& Campaign, int PlayerIndex)
        : TPlayerRow(OwnEngine, Campaign, PlayerIndex, 428, {Portrait, Team, Reward}, {Name})
    {}

private:
    enum TColumn { Portrait = 0, Name = 1, Team = 3, Reward = 4 };

    void DrawCells() override
    {
        DrawPlayer();
        DrawTeamCell(Team, 2, Player.Team);
        DrawSymbolCell(Reward, 2, [this](const TFace& Face) { DrawReward(Face); });
    }

    void DrawReward(const TFace& Face)
    {
        const auto DrawItem = [&](TMinimapItem Item) { DrawMiniItemIcon(Engine, Face.Centre, Item, Face.Alpha); };
        switch (Player.LastReward) {
        case TReward::None: break;
        case TReward::Spell: DrawItem(ItemNewSpell); break;
        case TReward::FastStart: DrawShadowedIcon(Engine, Face.Centre, Engine.Images.TurnItems, 0, Face.Alpha); break;
        case TReward::Triumph: DrawItem(ItemExtraTriumph); break;
        case TReward::Capacity: DrawItem(ItemCapacity); break;
        case TReward::Refill: DrawItem(ItemRefill); break;
        }
    }
};

} // namespace

TRewardReport::TRewardReport(TEngine& OwnEngine, TCampaign& OwnCampaign)
    : TPlayerTable(OwnEngine, OwnCampaign, ModeReward, ReportFade, RewardPace, Priority::RewardTick)
{}

void TRewardReport::Start()
{
    const std::vector<int> Rewarded = Campaign.Rankings.RewardedPlayers();
    const int Top = AddRows<TRewardReportIcon>(Rewarded);
    if (Rewarded.empty())
        return;
    AddHeading("AwardedItems", Top / 2 - 10);
    Engine.Play({TSample::Rewards, 44100, 0, 0.5f});
}

void TRewardReport::DrawContent()
{
    DrawGiftBoxBackdrop(Engine, 0.25f);
    Root.RenderTree();
}

} // namespace Game
