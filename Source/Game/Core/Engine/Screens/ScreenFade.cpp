#include "Game/Core/Engine/Screens/ScreenFade.h"

namespace Game {

bool TScreenFade::Tick()
{
    constexpr int HalfWay = 128;
    if (!Closing) {
        Fade.Raise(Rates.FadeRise);
        if (Rates.Overlapping ? Fade.Value >= HalfWay : Fade.IsFull())
            Prompt.Raise(Rates.PromptRise);
        return false;
    }

    Prompt.Lower(Rates.PromptFall);
    if (Rates.Overlapping ? Prompt.Value < HalfWay : Prompt.IsZero())
        Fade.Lower(Rates.FadeFall);
    Closing = !Fade.IsZero();
    return !Closing;
}

} // namespace Game
