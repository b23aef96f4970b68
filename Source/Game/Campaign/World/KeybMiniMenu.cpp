#include "Game/Campaign/World/KeybMiniMenu.h"

#include "Game/Core/Engine/Drawing/KeyCaps.h"

namespace Game {

TKeybMiniMenu::TKeybMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport)
    : TMiniMenu(OwnEngine, OwnCampaign, OwnStatusReport,
                {.TickPriority = Priority::KeyboardMenuTick, .OpeningSpeed = 40, .Lift = 16})
{
    On(Events.EventKeyDown, Priority::Normal, &TKeybMiniMenu::KeyDownEvent);
}

void TKeybMiniMenu::KeyDownEvent(TKeyDown Press)
{
    // A key may select its button while the row still rises; choosing waits until it stands.
    if (!IsSelecting())
        return;

    const int Action = Press.Key - KeyOf(ExtraMoveOne);
    if (!IsIndexOf(Action, Buttons))
        return;
    if (Action != Focus)
        Focus = Action;
    else if (IsAwaitingChoice())
        ChooseFocused();
}

int TKeybMiniMenu::KeyOf(int Action) const
{
    return DigitKey(Action + 1, UsesKeypad());
}

void TKeybMiniMenu::AwaitChoice()
{
    if (UsesKeypad())
        KeepNumLockOn(Engine.Keyboard);
}

void TKeybMiniMenu::Grow(TButton& Button, float TargetSize) const
{
    Button.Size = Approach(Button.Size, TargetSize, 3.0f);
    Button.Growth = std::min(Button.Size / TurnIconSize, 1.0f);
}

float TKeybMiniMenu::DiscSize(const TButton& Button) const
{
    return Button.Size < TurnIconSize ? EaseOut(Button.Size / TurnIconSize) * TurnIconSize : Button.Size;
}

void TKeybMiniMenu::DrawLabels()
{
    for (const TKeyCapPart Part : {TKeyCapPart::Shadow, TKeyCapPart::Cap, TKeyCapPart::Label}) {
        for (int Action = 0; Action < MiniActionCount; ++Action) {
            const float Size = DiscSize(Buttons[Action]);
            DrawKeyCap(Engine, Part, KeyOf(Action), UsesKeypad(), ButtonCentre(Action) + TVec2(0.35f, 0.5f) * Size,
                       Fade.Fraction() * std::min(Size / TurnIconSize, 1.0f));
        }
    }
}

} // namespace Game
