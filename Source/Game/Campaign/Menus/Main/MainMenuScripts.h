#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Game/Core/Engine/Icons/Hover.h"

namespace Game {

/// The numbers pick the symbols.
enum class TMainMenuEntry { Continue, NewGame, Load, Save, HomePage = 5, Credits, Settings, Exit };

/// A hexagon of the main menu, on a band of light with its label. It grows as the cursor comes near.
class TMainMenuButtonIcon : public TFadingIcon {
public:
    static constexpr int LabelPass = 1;

    TMainMenuButtonIcon(TEngine& OwnEngine, TMainMenuEntry OwnEntry, std::string OwnLabel)
        : TFadingIcon(OwnEngine), Entry(OwnEntry), Label(std::move(OwnLabel))
    {}

    bool HitTest() const override;
    float Width() const { return Size; }

    const TMainMenuEntry Entry;

private:
    void Animate() override;
    void Render(int Pass) override;
    void DrawLightBand();
    void DrawLabel();
    float Scale() const;
    float LabelScale() const;
    TBox LabelBox() const;
    float Opacity() const;

    const std::string Label;
    THover Hover;
    float Size = 0;
};

} // namespace Game
