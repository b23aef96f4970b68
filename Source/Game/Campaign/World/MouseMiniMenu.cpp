#include "Game/Campaign/World/MouseMiniMenu.h"

namespace Game {

TMouseMiniMenu::TMouseMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport)
    : TMiniMenu(OwnEngine, OwnCampaign, OwnStatusReport,
                {.TickPriority = Priority::Normal, .OpeningSpeed = 32, .Lift = 8})
{
    On(Events.EventMouseDown, Priority::ActionMenuClick, &TMouseMiniMenu::MouseDownEvent);
}

bool TMouseMiniMenu::MouseDownEvent(TMouseButton Button)
{
    if (IsAwaitingChoice() && Button == TMouseButton::Left) {
        Focus = HoveredAction();
        ChooseFocused();
    }
    return IsOpen();
}

void TMouseMiniMenu::AwaitChoice()
{
    // Only the mouse is heard finding a button; a key's selection is silent until it chooses.
    const int Hovered = HoveredAction();
    if (Hovered != Focus && Hovered != NoAction)
        Engine.Play(Cue::Hover);
    Focus = Hovered;
}

int TMouseMiniMenu::HoveredAction() const
{
    for (int Action = 0; Action < MiniActionCount; ++Action)
        if (Distance(Frame.CursorPos, ButtonCentre(Action)) < Buttons[Action].Size / 2)
            return Action;
    return NoAction;
}

float TMouseMiniMenu::WantedSize(int Action) const
{
    constexpr float Near = 8;
    constexpr float Far = 84;
    const float Proximity = Clamp01((Far - Distance(Frame.CursorPos, ButtonCentre(Action))) / (Far - Near));
    return Lerp(TurnIconSize, FocusedSize, Proximity);
}

void TMouseMiniMenu::Grow(TButton& Button, float TargetSize) const
{
    Button.Growth = std::min(Button.Growth + 0.05f, 1.0f);
    Button.Size = EaseOut(Button.Growth) * TargetSize;
}

} // namespace Game
