#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Platform/Store/UserStore.h"
#include "Shared/Text/GameMsgs.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Game {

/// The wizards of the tests' own rule book, in its order.
namespace Cast {
enum : int { Ash, Birch, Cedar, Selian, Hidden, Locked, Velunia, GolemWhite, GolemYellow, GolemBlue };
}

/// A campaign on the sample scenario, in a folder of its own. Its rule book has twenty spells that
/// cost one yellow gem; every wizard starts with two yellow gems and knows the first.
class TCampaignTest : public testing::Test, public TCampaignListener {
protected:
    TCampaignTest();

    /// Writes `Sample` and loads it.
    void Load();

    /// The same, with computer pawns on these cells in place of the default line-up.
    void LoadWithPawns(const std::vector<TPoint>& Cells);

    /// Fails the test when the condition does not come true.
    void TickUntil(const std::function<bool()>& Condition);

    TTemporaryFolder Folder;
    TSampleScenario Sample;
    TKeyCodes KeyCodes;
    TUserStore Store{Folder / "store.ini"};
    TGameMessages Phrases;
    TRuleBook Book{KeyCodes};
    TRandom Random{1};
    TCombat Combat{Book, Random};
    TCampaign Campaign{{Book, KeyCodes, Store, Phrases, Combat, Folder.Path}};
    TMiniPlayers& Players = Campaign.Players;
};

} // namespace Game
