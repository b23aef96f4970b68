#include "Game/Campaign/Rules/SavedGames.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Rules/Guardians.h"
#include "Platform/TempFiles.h"
#include "Shared/Maps/ScenarioArchive.h"

namespace Game {
namespace {

/// All zeros when the file cannot be read.
TDigest FileDigest(const TPath& File)
{
    const std::optional<TBytes> Bytes = ReadFile(File);
    return Bytes ? MD5Buffer(*Bytes) : TDigest{};
}

bool HasKnownWizardAndSpells(const TMiniPlayer& Player, const TRuleBook& Book)
{
    const auto IsSpell = [&](int Spell) { return Book.Spells.GetSpell(Spell) != nullptr; };
    return Book.Wizards.GetWizard(Player.Wizard) && std::ranges::all_of(Player.Magic.KnownSpells, IsSpell)
           && std::ranges::all_of(Player.Usage.SpellsCast, IsSpell);
}

bool IsOnMap(const TMiniPlayer& Player, const TGameMinimap& Map)
{
    if (Player.IsStepping())
        return Map.InRange(Player.Cell) && Map.InRange(Player.StepFrom) && Map.InRange(Player.StepTo);

    // On a map without paths nobody ever gets a cell.
    return Map.InRange(Player.Cell)
           || (Player.Cell == NoPoint && std::ranges::none_of(Map.Cells, &TMinimapCell::Present));
}

} // namespace

bool TSavedGames::SaveGameToFile(const TPath& File, std::string_view Title) const
{
    const TWizard* Portrait = Campaign.Book.Wizards.GetWizard(Campaign.Players.GetHumanWizard());
    const std::optional<TBytes> Bytes = WriteSavedGame({
        .Header = {Portrait ? Portrait->Key : std::string(PlainGuardianKey), std::string(Title), Now()},
        .ScenarioFile = Campaign.ScenarioFileName.filename().string(),
        .ScenarioDigest = FileDigest(Campaign.ScenarioFileName),
        .Players = Campaign.Players,
        .CampaignRound = Campaign.Manager.CampaignRound,
    });
    return Bytes && EnsureFolder(File.parent_path()) && WriteFile(File, *Bytes);
}

bool TSavedGames::LoadGameFromFile(const TPath& File)
{
    std::optional<TSavedGame> Saved = ReadSavedGame(ReadFile(File).value_or(TBytes()));
    if (!Saved)
        return false;

    const TPath Archive = ProgramFolder / ScenarioFolderName / Saved->ScenarioFile;
    if (!NoLoadCheck && FileDigest(Archive) != Saved->ScenarioDigest)
        return false;

    std::optional<TOpenedScenario> Scenario = Campaign.OpenScenario(Archive);
    const auto Fits = [&](const TMiniPlayer& Player) {
        return HasKnownWizardAndSpells(Player, Campaign.Book) && IsOnMap(Player, Scenario->Map);
    };
    if (!Scenario || !std::ranges::all_of(Saved->Players, Fits))
        return false;

    Campaign.Adopt(std::move(*Scenario));
    Campaign.Players = std::move(Saved->Players);
    Campaign.Manager.Resume(Saved->CampaignRound);
    return true;
}

void TSavedGames::AutoSave()
{
    DeleteAutoSave();
    AutoSaveFile = MakeTempFileName("gm");
    if (AutoSaveExists() && !SaveGameToFile(AutoSaveFile, "Temporary Save"))
        DeleteAutoSave();
}

void TSavedGames::DeleteAutoSave()
{
    if (AutoSaveExists())
        RemoveFile(std::exchange(AutoSaveFile, {}));
}

} // namespace Game
