#pragma once

#include "Game/Core/Engine/Level.h"

namespace Game {

/// How much a screen's two levels change in a tick. The defaults have no second level to wait for.
struct TFadeRates {
    int FadeRise = 8;
    int FadeFall = 8;
    int PromptRise = 0;
    int PromptFall = 0;

    /// The prompt follows the screen from half way on, and the screen the prompt, instead of one after the other.
    bool Overlapping = false;
};

inline constexpr TFadeRates QuickFade;
inline constexpr TFadeRates ReportFade{.FadeRise = 4, .FadeFall = 4, .PromptRise = 8, .PromptFall = 8};
inline constexpr TFadeRates MenuFade{.FadeRise = 4, .FadeFall = 8, .PromptRise = 8, .PromptFall = 16};

/// A screen's way out of the light cover and back into it. `Prompt` rises after `Fade` and falls
/// before it: it is the visibility of a prompt, or just a pause in which a menu's icons can leave.
class TScreenFade {
public:
    explicit TScreenFade(TFadeRates OwnRates = QuickFade) : Rates(OwnRates) {}

    /// True in the tick that completes the closing; the next one starts to fade in again.
    [[nodiscard]] bool Tick();

    void Close() { Closing = true; }
    bool IsClosing() const { return Closing; }
    bool IsFullyShown() const { return Fade.IsFull(); }

    TLevel Fade;
    TLevel Prompt;

private:
    TFadeRates Rates;
    bool Closing = false;
};

} // namespace Game
