#include "Game/Campaign/World/HintMenu.h"

namespace Game {

THintMenu::THintMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TPlayerItemMenu& OwnItemMenu)
    : TGameScreen(OwnEngine, {ModeWorldMap}), Campaign(OwnCampaign), ItemMenu(OwnItemMenu)
{
    Always(Events.EventProcess, Priority::Normal, &THintMenu::ProcessEvent);
    On(Events.EventRender, Layer::Hints, &THintMenu::RenderEvent);
}

void THintMenu::ProcessEvent()
{
    if (!IsActive())
        Root.Clear();
    Root.UpdateTree();

    CalmTicksLeft = std::max(CalmTicksLeft - 1, 0);
    if (!IsActive() || Frame.TutorialVisible)
        HideHint();
}

void THintMenu::RenderEvent()
{
    if (CalmTicksLeft == 0)
        UpdateHint();
    Root.RenderPasses(THintDescIcon::PassCount);
}

TMinimapItem THintMenu::HoveredItem() const
{
    if (ItemMenu.IsHovered())
        return ItemMenu.ShownCell() ? ItemMenu.ShownCell()->Item : NoItem;
    return Campaign.Players.IsOccupiedByOther(-1, Frame.HoverCell) ? NoItem : Campaign.Map.ItemAt(Frame.HoverCell);
}

void THintMenu::UpdateHint()
{
    const TMinimapItem Item = HoveredItem();
    if (!THintDescIcon::HasHint(Item)) {
        HideHint();
        return;
    }

    THintDescIcon* Panel = OpenPanel();
    if (!Panel || Panel->Item != Item) {
        CloseIcons(Root);
        Panel = &Root.Add<THintDescIcon>(Item);
    }
    Panel->Position = Frame.CursorPos;
}

void THintMenu::HideHint()
{
    CloseIcons(Root);
    CalmTicksLeft = TicksPerSecond;
}

} // namespace Game
