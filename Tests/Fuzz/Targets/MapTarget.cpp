// A combat map, as the editor and then as the game takes it.

#include "Fieldwright/Model/MapDocument.h"
#include "Fieldwright/Model/MapSymmetry.h"
#include "Fuzz/Targets/Target.h"
#include "Game/Core/Rules/QuickPlay.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"
#include "Support/Scenarios/SampleScenario.h"

namespace Fuzz {
namespace {

using namespace Game;
using Soak::Require;

constexpr int RoundsPlayed = 4;

/// The levels above it look so far ahead that few inputs would be tried; the soak plays those.
constexpr int HighestLevelPlayed = 7;

void EditMap(TWorkbench& Bench, TByteView Input)
{
    TRandom Random(1);
    Fieldwright::TMapDocument Document(Random, true);
    const TPath File = Bench.Put("any.map", Input);
    Require(Document.Open(File).Succeeded, "the editor refuses a map that the game takes");
    Fieldwright::TSymmetryHelper().Update(Document.Map);
    Require(Document.SaveMap(File).Succeeded && Document.Open(File).Succeeded, "the saved map does not open");
}

void EditAndPlayMap(TWorkbench& Bench, TByteView Input)
{
    TRandom Random(Input.size());
    TCombat Combat(Bench.Book, Random);
    if (!Combat.LoadMap(Input))
        return;
    EditMap(Bench, Input);
    if (Combat.Origins.Count() == 0)
        return;

    SetupQuickPlay(Combat);
    for (TGamePlayer& Player : Combat.Players)
        Player.AILevel = std::min(Player.AILevel, HighestLevelPlayed);
    Soak::PlayUntilRound(Combat, RoundsPlayed);
    if (Combat.Manager.CombatOver)
        Combat.Players.RecordCombatResult();
}

std::vector<TBytes> MapSeeds(TWorkbench& Bench)
{
    TRandom Random(1);
    std::vector<TBytes> Seeds{WriteCombatMap(MakeSampleMap(2, {3, 2}))};
    for (int Side = 3; Side <= 8; ++Side)
        Seeds.push_back(WriteCombatMap(Soak::MakeRandomMap(Random, {Side + 1, Side}, Side / 2 + 1, 0.3f)));
    Seeds.push_back(ReadFile(Bench.ShippedFiles(MapRecordExtension).back()).value());
    return Seeds;
}

} // namespace

const TTarget MapTarget{"map", EditAndPlayMap, MapSeeds};

} // namespace Fuzz
