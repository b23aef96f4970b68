#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"

namespace Game {

/// A centred line of text that grows as it fades in.
class TTextIcon : public TFadingIcon {
public:
    TTextIcon(TEngine& OwnEngine, std::string OwnText, const TFont& OwnFont, TGradient OwnColors, int OwnPass = 4)
        : TFadingIcon(OwnEngine), Text(std::move(OwnText)), Font(OwnFont), Colors(OwnColors), DrawPass(OwnPass)
    {}

    std::string Text;
    const TFont& Font;
    TGradient Colors;

protected:
    virtual float Opacity() const { return EasedAlpha(); }

private:
    void Render(int Pass) override
    {
        if (Pass == DrawPass && EasedAlpha() >= 0.001f)
            Font.DrawCentred(Engine.Canvas, Text, Position, Colors, Opacity(), EasedAlpha());
    }

    int DrawPass;
};

} // namespace Game
