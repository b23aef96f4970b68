#include "Game/Campaign/World/PlayerItemMenu.h"

namespace Game {

namespace {

constexpr TPoint CornerSize{64, 64};

} // namespace

TPlayerItemMenu::TPlayerItemMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign)
    : TGameScreen(OwnEngine, {ModeWorldMap}), Campaign(OwnCampaign)
{
    On(Events.EventProcess, Priority::Normal, &TPlayerItemMenu::ProcessEvent);
    On(Events.EventRender, Layer::ItemBadge, &TPlayerItemMenu::RenderEvent);
}

const TMinimapCell* TPlayerItemMenu::ShownCell() const
{
    const TMiniPlayer* Player = Campaign.Players.GetPlayer(Campaign.Players.Current);
    return Player ? Campaign.Map.GetCell(Player->Cell) : nullptr;
}

bool TPlayerItemMenu::IsHovered() const
{
    const TPoint Corner = Frame.ScreenSize - CornerSize;
    return Frame.CursorPos.X > Corner.X && Frame.CursorPos.Y > Corner.Y;
}

void TPlayerItemMenu::RenderEvent()
{
    Sync();
    PlaceIcons();
    Root.RenderPasses(TItemIcon::PassCount);
}

void TPlayerItemMenu::Sync()
{
    const TMinimapCell* Cell = Frame.TutorialVisible ? nullptr : ShownCell();
    const TItemIcon* Badge = LiveBadge();
    if (Badge && Cell && Badge->Item == Cell->Item && Badge->Region == Cell->Region)
        return;

    CloseIcons(Root);
    if (Cell)
        AddIcon<TItemIcon>(Root, Engine.Random(65536), 0, *Cell, Campaign.Map.Regions);
}

void TPlayerItemMenu::PlaceIcons()
{
    for (TItemIcon* Badge : Root.ChildrenOf<TItemIcon>())
        Badge->Position = Frame.ScreenSize - CornerSize / 2;
}

} // namespace Game
