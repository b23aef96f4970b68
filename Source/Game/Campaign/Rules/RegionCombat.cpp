#include "Game/Campaign/Rules/RegionCombat.h"

#include "Game/Campaign/Rules/AILevels.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Rules/Guardians.h"
#include "Game/Core/Rules/Board/GemPlacing.h"
#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"
#include "Shared/Maps/ScenarioArchive.h"

namespace Game {
namespace {

constexpr int FewestSides = 2;

/// What a guardian gains against a whole team, or loses to the ally item.
constexpr int GuardianBonusStep = 2;

/// Who meets in a region.
struct TEncounter {
    std::vector<int> Visitors;
    bool GuardianJoins = false;
    int GuardianBonus = 0;

    int Participants() const { return CountOf(Visitors) + (GuardianJoins ? 1 : 0); }
};

bool IsOneTeam(const TMiniPlayers& Players, const std::vector<int>& Visitors)
{
    const int Team = Players[Visitors.front()].Team;
    return Team != NoTeam && std::ranges::all_of(Visitors, [&](int Index) { return Players[Index].Team == Team; });
}

bool HasGuardianAllyItem(const TCampaign& Campaign, const std::vector<int>& Visitors)
{
    return std::ranges::any_of(Visitors,
                               [&](int Index) { return Campaign.GetMiniPlayerItem(Index) == ItemGuardianAlly; });
}

TEncounter PlanEncounter(const TCampaign& Campaign, TParticipation Participation, const std::vector<int>& Visitors)
{
    const bool Alone = Visitors.size() == 1;
    const bool OneSided = Alone || IsOneTeam(Campaign.Players, Visitors);

    TEncounter Encounter{Visitors};
    Encounter.GuardianJoins =
        Participation == TParticipation::Always || (Participation == TParticipation::Minimal && OneSided);
    if (OneSided && HasGuardianAllyItem(Campaign, Visitors))
        Encounter.GuardianBonus = -GuardianBonusStep;
    else if (OneSided && !Alone)
        Encounter.GuardianBonus = GuardianBonusStep;
    return Encounter;
}

/// One of the region's maps with the fewest origins that seat everybody; failing that, with the most.
const TMapItem* PickCombatMap(TCampaign& Campaign, const TRegion& Region, int Participants)
{
    std::vector<const TMapItem*> Maps;
    for (const std::string& Name : Region.MapNames) {
        const TMapItem* Item = Campaign.MapList.GetItem(Campaign.MapList.IndexOfFile(Name));
        if (Item && Item->OriginCount >= FewestSides)
            Maps.push_back(Item);
    }
    if (Maps.empty())
        return nullptr;

    const auto Misfit = [&](const TMapItem* Item) {
        return std::pair(Item->OriginCount < Participants, std::abs(Item->OriginCount - Participants));
    };
    const int BestCount = std::ranges::min(Maps, {}, Misfit)->OriginCount;
    std::erase_if(Maps, [&](const TMapItem* Item) { return Item->OriginCount != BestCount; });
    return Campaign.Random.Pick(Maps);
}

bool LoadScenarioCombatMap(TCampaign& Campaign, std::string_view Key)
{
    std::optional<TCombatMap> Map = ReadMapFromArchive(Campaign.ScenarioFileName, Key);
    if (Map)
        Campaign.Combat.LoadMap(std::move(*Map));
    return Map.has_value();
}

void DescribeCampaignToCombat(TCampaign& Campaign)
{
    TCombatSettings& Settings = Campaign.Combat.Settings;
    Settings.Difficulty = Campaign.Manager.Difficulty;
    Settings.EasyMode = Campaign.Map.IsEasyMode();
    Settings.HardMode = Campaign.Map.IsHardMode();
    Settings.NoSpellMode = Campaign.Map.IsNoSpellMode();
    Settings.GiveCode = Campaign.Map.GiveCode;

    Campaign.Combat.Pawns.clear();
    for (const TMiniPlayer& Player : Campaign.Players) {
        Campaign.Combat.Pawns.push_back({
            .ControlKind = static_cast<int>(Player.ControlKind),
            .Triumphs = Player.Triumphs,
            .FastStartStock = Player.FastStartStock,
            .Item = Campaign.Map.ItemAt(Player.Cell),
        });
    }
}

void SeatPlayer(TCampaign& Campaign, TGamePlayer& Seat, int Index)
{
    const TMiniPlayer& Player = Campaign.Players[Index];
    Seat.Active = true;
    Seat.MiniPlayerIndex = Index;
    Seat.Origin = Campaign.Combat.Origins.PickOrigin();
    Seat.Name = Player.Name;
    Seat.AILevel = Player.AILevel;
    Seat.InputDevice = Player.InputDevice;
    Seat.WizardIndex = Player.Wizard;
    Seat.Team = Player.Team;
    Seat.PickerRingPosition = Player.PickerRingPosition;
    Seat.Usage.Assign(Player.Usage);
    Seat.Magic.Assign(Player.Magic);
    Seat.Flags.FreeRefill = Player.ControlKind == TControlKind::ComputerInsane;
}

void ApplyStartingItem(TCombat& Combat, int Slot, TMinimapItem Item)
{
    switch (Item) {
    case ItemRefill: TCounterSpell(Combat).RefillMagic(Slot); break;
    case ItemEnchantment: TCounterSpell(Combat).GrantRandomEnchantment(Slot); break;
    case ItemAbundance: TAbundance(Combat).GrowByMapSize(Slot); break;
    default: break;
    }
}

void FillCombatPlayers(TCampaign& Campaign, const TRegion& Region, const TEncounter& Encounter)
{
    TCombat& Combat = Campaign.Combat;

    // Whoever finds no origin sits this one out.
    std::vector<int> Combatants = Encounter.Visitors;
    Campaign.Random.Shuffle(Combatants);
    Combatants.resize(std::min(CountOf(Combatants), Combat.Origins.Count()));

    Combat.Origins.ShufflePools();
    for (int Slot = 0; Slot < CountOf(Combatants); ++Slot) {
        SeatPlayer(Campaign, Combat.Players[Slot], Combatants[Slot]);
        ApplyStartingItem(Combat, Slot, Campaign.GetMiniPlayerItem(Combatants[Slot]));
    }
    if (Encounter.GuardianJoins)
        AddGuardian(Campaign, Region, CountOf(Combatants), Encounter.GuardianBonus);

    PlaceGems(Combat, Combat.Map.RandomGems);
    TCounterSpell(Combat).ApplyHandicapRefills();
    Combat.Players.Current = Campaign.Random(Combat.Players.CountActive());
    Combat.Map.UpdatePlayerAreas();
}

void RewardWinner(TCombat& Combat, TGamePlayer& Seat, TPawnStanding& Standing)
{
    ++Standing.Triumphs;
    Standing.FastStartStock = std::min(Standing.FastStartStock + 1, MaxFastStartStock);

    switch (Standing.Item) {
    case ItemGemReward: TCounterSpell(Combat).MagicGemReward(Seat.Slot); break;
    case ItemNewSpell: TSpellGiving(Combat.Book, Combat.Random).GrantSpell(Seat); break;
    case ItemExtraTriumph: ++Standing.Triumphs; break;
    case ItemCapacity: TCounterSpell(Combat).GrantCapacity(Seat.Slot); break;
    case ItemRefill: TCounterSpell(Combat).RefillMagic(Seat.Slot); break;
    default: break;
    }
}

void PenalizeLoser(TCombat& Combat, const TGamePlayer& Seat, TPawnStanding& Standing)
{
    Standing.FastStartStock = std::max(Standing.FastStartStock - 1, 0);

    if (Standing.Item == ItemTriumphLoss)
        Standing.Triumphs = std::max(Standing.Triumphs - 1, 0);
    else if (Standing.Item == ItemMagicDrain)
        TCounterSpell(Combat).DrainCapacity(Seat.Slot);
}

} // namespace

bool PrepareCombat(TCampaign& Campaign, int RegionIndex)
{
    const TRegion* Region = Campaign.Map.Regions.GetRegion(RegionIndex);
    const std::vector<int> Visitors = Campaign.Players.InRegion(Campaign.Map, RegionIndex);
    if (!Region || Visitors.empty())
        return false;

    const TEncounter Encounter = PlanEncounter(Campaign, Region->Participation, Visitors);
    if (Encounter.Participants() < FewestSides)
        return false;

    const TMapItem* Map = PickCombatMap(Campaign, *Region, Encounter.Participants());
    if (!Map || !LoadScenarioCombatMap(Campaign, Map->Key) || Campaign.Combat.Origins.Count() < FewestSides)
        return false;

    AssignAILevels(Campaign);
    DescribeCampaignToCombat(Campaign);
    FillCombatPlayers(Campaign, *Region, Encounter);
    if (Encounter.GuardianBonus >= 0 && Visitors.size() > 1)
        PickGuardianAlly(Campaign);
    return true;
}

void ApplyRegionCombatResults(TCampaign& Campaign)
{
    TCombat& Combat = Campaign.Combat;
    for (TGamePlayer& Seat : Combat.Players) {
        TPawnStanding* Standing = Combat.PawnOf(Seat);
        if (!Standing)
            continue;

        if (Seat.Flags.Winner)
            RewardWinner(Combat, Seat, *Standing);
        else
            PenalizeLoser(Combat, Seat, *Standing);

        TMiniPlayer& Player = Campaign.Players[Seat.MiniPlayerIndex];
        Player.Triumphs = Standing->Triumphs;
        Player.FastStartStock = Standing->FastStartStock;
        Player.Magic.Assign(Seat.Magic);
        Player.Usage.Assign(Seat.Usage);
        Player.PickerRingPosition = Seat.PickerRingPosition;
    }
}

} // namespace Game
