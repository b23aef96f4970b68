#pragma once

#include "Game/Core/Engine/Engine.h"
#include "Game/Core/Engine/Level.h"

namespace Game {

/// How an icon answers the cursor: it lights up, and chimes once when the cursor has stayed a moment.
struct THover : TLevel {
    /// Lights up without a sound.
    void Light(bool Lit) { Follow(Lit, Rise, 8); }

    void Update(TEngine& Engine, bool Hovered) { Update(Engine, Hovered, Hovered); }

    void Update(TEngine& Engine, bool Hovered, bool Lit)
    {
        Light(Lit);
        if (Hovered && !Sounded && Value > SoundAbove) {
            Engine.Play(Sound);
            Sounded = true;
        }
        Sounded = Sounded && Hovered;
    }

    /// The colour as it is when fully lit, and darker by up to a `Divisor`th when not. 0 leaves it as it is.
    TColor Dimmed(TColor Color, int Divisor) const
    {
        return Divisor ? MixColors(Color, Black, Missing() / Divisor) : Color;
    }

    int Rise = 16;
    int SoundAbove = 48;
    TSoundCue Sound = Cue::Hover;
    bool Sounded = false;
};

} // namespace Game
