#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Shared/Maps/Scenario.h"

namespace Game {

using TCustomHintIcon = TFadingIcon;

/// The panel beside the cursor with the name and the description of a world-map item.
class THintDescIcon : public TCustomHintIcon {
public:
    enum TPass { PanelPass, TextPass, PassCount };

    static constexpr TVec2 TextSize{424, 88};
    static constexpr TParagraphStyle TextStyle{.Indent = 12, .Gap = 4};

    static bool HasHint(TMinimapItem Item);

    /// The item must have a hint.
    THintDescIcon(TEngine& OwnEngine, TMinimapItem OwnItem);

    /// The title bar; the description stands on its left end.
    TBox Bar() const;

    const TMinimapItem Item;
    const std::string Title;
    const std::string Description;

private:
    void Render(int Pass) override;
    void DrawPanels(const TBox& TitleBar, const TBox& Page);
    void DrawTexts(const TBox& TitleBar, const TBox& Page);
};

} // namespace Game
