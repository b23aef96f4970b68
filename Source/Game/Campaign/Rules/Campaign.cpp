#include "Game/Campaign/Rules/Campaign.h"

#include "Game/Campaign/Rules/MinimapMarking.h"
#include "Shared/Maps/ScenarioArchive.h"

namespace Game {
namespace {

/// A scenario that has been won before takes longer, and the computer no longer holds back.
void RaiseStakesForReplay(TScenarioHeader& Header)
{
    constexpr int ExtraTriumphs = 2;
    Header.TriumphsToWin += ExtraTriumphs;
    if (Header.IsEasyMode() || Header.IsNoSpellMode())
        Header.Difficulty = TScenarioDifficulty::Normal;
}

} // namespace

TCampaign::TCampaign(const TCampaignHost& Host)
    : Book(Host.Book), KeyCodes(Host.KeyCodes), Store(Host.Store), Phrases(Host.Phrases), Combat(Host.Combat),
      Random(Host.Combat.Random), Saves(*this, Host.ProgramFolder)
{}

bool TCampaign::LoadScenario(const TPath& Archive)
{
    std::optional<TOpenedScenario> Scenario = OpenScenario(Archive);
    if (!Scenario)
        return false;

    Adopt(std::move(*Scenario));
    LineUp.PlaceScenarioPlayers();
    return true;
}

std::optional<TOpenedScenario> TCampaign::OpenScenario(const TPath& Archive) const
{
    std::optional<TScenario> Scenario = ReadScenarioFromArchive(Archive);
    TMapList Maps;
    if (!Scenario || !Maps.LoadFromArchive(Archive))
        return std::nullopt;

    if (KeyCodes.HasKey(Scenario->Header.GiveCode))
        RaiseStakesForReplay(Scenario->Header);
    return TOpenedScenario{Archive, TGameMinimap(*Scenario), std::move(Maps)};
}

void TCampaign::Adopt(TOpenedScenario Scenario)
{
    ScenarioFileName = std::move(Scenario.FileName);
    Map = std::move(Scenario.Map);
    MapList = std::move(Scenario.MapList);
}

void TCampaign::Tick(bool TurnHeld)
{
    if (!TurnHeld)
        Turn.TurnStep();
    MarkOccupiedRegions(Map, Players);
    UpdateMarkLevels(Map);
    Manager.Process();
}

TMinimapItem TCampaign::GetMiniPlayerItem(int Player) const
{
    const TMiniPlayer* Found = Players.GetPlayer(Player);
    return Found ? Map.ItemAt(Found->Cell) : NoItem;
}

} // namespace Game
