#pragma once

#include "Game/Campaign/Menus/Icons/Placement.h"
#include "Game/Campaign/Menus/MenuScreen.h"
#include "Game/Core/Engine/Icons/HexButton.h"

namespace Game {

class TCampaign;
class TVictoryStatusReport;
struct TMiniPlayer;

/// The end of a campaign: the winner's portrait, team mates, favourites and statistics.
class TVictoryMenu : public TMenuScreen {
public:
    TVictoryMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, TVictoryStatusReport& OwnRankings);

    /// The world-map player to celebrate.
    int Winner = 0;

private:
    struct TElement {
        TFadingIcon* Icon;

        /// None for the faces, which line up by themselves.
        std::optional<TAnchor> Anchor;
        std::string Hint;
    };

    void Build() override;
    void Arrange() override;
    void Leave() override;
    void MouseDownEvent(TMouseButton);

    void AddButtons();
    void AddTeamMates(const TMiniPlayer& Player);
    void AddBadges(const TMiniPlayer& Player);
    bool AddFavoriteSpell(const TMiniPlayer& Player);
    void AddStatistics(const TMiniPlayer& Player, bool HasFavoriteSpell);
    void AddLabel(std::string Text, const TFont& Font, TGradient Colors, TAnchor Anchor, int Delay);

    template <typename TIcon, typename... TArguments>
    void AddElement(TAnchor Anchor, int Delay, std::string Hint, TArguments&&... Arguments);

    std::string HoveredHint() const;

    const TCampaign& Campaign;
    TVictoryStatusReport& Rankings;
    TMenuSymbol Chosen = TMenuSymbol::MainMenu;

    /// Only icons that are open: a closing one is soon freed.
    std::vector<TElement> Elements;
};

} // namespace Game
