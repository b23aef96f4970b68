// All that a campaign is made of: the scenario, the saved game, the spells and the wizards. Each in turn is the
// input, and a round is played with it.

#include "Fuzz/Targets/CampaignTargets.h"

#include "Fuzz/Targets/Target.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/CampaignPlayer.h"

namespace Fuzz {
namespace {

using namespace Game;
using Soak::Require;
using Soak::TCampaignPlayer;

constexpr std::string_view SpellsLink = "/wizards.data | spells.xml";
constexpr std::string_view WizardsLink = "/wizards.data | wizards.xml";

constexpr std::uint64_t Seed = 1;

/// Plays the first round, and goes through a saved game unless that has ended the campaign.
void PlayAndSave(TCampaignPlayer& Player, const TSampleScenario& Scenario)
{
    TCampaign& Campaign = Player.Campaign;
    Require(Campaign.LoadScenario(Scenario.Write(Player.Folder.Path)), "the scenario is refused");
    Campaign.Manager.NewCampaign();
    const bool DiceRolled = Player.PlayRound();
    if (!DiceRolled || !Player.PlayRound() || Campaign.Players.Count() == 0)
        return;

    const TPath Slot = Campaign.Saves.Slots.SlotPath(0);
    Require(Campaign.Saves.SaveGameToFile(Slot, "Trial"), "the game cannot be saved");
    Require(Campaign.Saves.LoadGameFromFile(Slot), "the game cannot load its own save");
}

/// The input is the record of the world map, which is packed here: no mutation would get past the digest.
void PlayScenario(TWorkbench& Bench, TByteView Input)
{
    const std::optional<TScenario> Read = ReadScenario(Input);
    if (!Read)
        return;

    TSampleScenario Scenario = MakeTinyScenario();
    static_cast<TScenario&>(Scenario) = *Read;
    TCampaignPlayer Player(Seed, Bench.Book);
    PlayAndSave(Player, Scenario);
}

std::vector<TBytes> ScenarioSeeds(TWorkbench& Bench)
{
    std::vector<TBytes> Seeds{WriteScenario(MakeTinyScenario())};
    for (const TPath& File : Bench.ShippedFiles(ScenarioExtension))
        Seeds.push_back(WriteScenario(ReadScenarioFromArchive(File).value()));
    return Seeds;
}

/// The input is enciphered here, for the same reason.
void PlaySavedGame(TWorkbench& Bench, TByteView Input)
{
    TBytes File = CopyOf(Input);
    TArchiveSecurity::EncipherBlock(File);
    ReadSaveHeader(File);
    if (!ReadSavedGame(File))
        return;

    TCampaignPlayer Player(Seed, Bench.Book);
    MakeTinyScenario().Write(Player.Folder.Path);
    if (Player.Campaign.Saves.LoadGameFromFile(Bench.Put("any.sav", File)))
        Player.PlayRound();
}

std::vector<TBytes> SavedGameSeeds(TWorkbench& Bench)
{
    return {PlainBytesOf(MakeTinySavedGame(Bench))};
}

/// The definitions go through an archive as the game's own do, where they can also refer to one another.
void PlayByRules(TWorkbench& Bench, TByteView Spells, TByteView Wizards)
{
    const TNewRecord Records[] = {{"spells.xml", Spells}, {"wizards.xml", Wizards}};
    TASDb(Bench.Folder / "wizards.data", TOpenMode::CreateAnew).WriteArchive(Records);

    TArchiveAccess Archives(Bench.Folder.Path);
    TRuleBook Book(Bench.KeyCodes);
    if (!LoadRuleBook(Book, Archives, Bench.Phrases))
        return;

    TCampaignPlayer Player(Seed, Book);
    PlayAndSave(Player, MakeTinyScenario());
}

constexpr std::string_view FewSpells = R"(<spells>
<spell name="Alchemy" icon="1"><cost color="blue" gems="1"/><cost color="red" gems="1"/><class type="rare"/></spell>
<spell name="SpawnBomb"><cost color="red" gems="1"/><cost color="red" gems="1"/><locked usecode="Frost"/></spell>
<external link=""/></spells>)";

constexpr std::string_view FewWizards = R"(<wizards>
<wizard key="Velunia" icon="0" color="red"><magic color="red" space="3" gems="2"/><initspell name="SpawnBomb"/>
<spellcost name="SpawnBomb" color="red" adjust="-1"/><spellusage name="SpawnBomb" adjust="2"/></wizard>
<wizard key="GolemBlue" color="blue"><magic color="blue" space="2" gems="1"/><magic color="red" space="1" gems="1"/>
<initspell name="Alchemy"/><disablespell name="Freeze"/><abilities type="Quickening"/><blocked keycode="Frost"/></wizard>
<external link=""/></wizards>)";

void PlaySpells(TWorkbench& Bench, TByteView Input)
{
    PlayByRules(Bench, Input, AsBytes(FewWizards));
}

std::vector<TBytes> SpellsSeeds(TWorkbench& Bench)
{
    return {CopyOf(AsBytes(FewSpells)), Bench.Shipped(SpellsLink)};
}

void PlayWizards(TWorkbench& Bench, TByteView Input)
{
    PlayByRules(Bench, Bench.Shipped(SpellsLink), Input);
}

std::vector<TBytes> WizardsSeeds(TWorkbench& Bench)
{
    return {CopyOf(AsBytes(FewWizards)), Bench.Shipped(WizardsLink)};
}

} // namespace

TSampleScenario MakeTinyScenario()
{
    TSampleScenario Scenario;
    Scenario.Header.WizardCount = 3;
    Scenario.Header.InitialMagic = TInitialMagic::Intermediate;
    Scenario.Banner.reset();
    Scenario.Cells = DrawWorldMap({"00.", "1-1", "00."});
    Scenario.Cells[{0, 0}].Item = ItemCapacity;
    Scenario.Cells[{1, 0}].Item = ItemRefill;
    Scenario.Cells[{0, 1}].Item = ItemNewSpell;
    Scenario.Regions.Delete(2);
    for (auto& [Key, Map] : Scenario.Maps)
        Map = MakeSampleMap(CountOf(Map.Origins), {5, 4});
    return Scenario;
}

TSavedGame MakeTinySavedGame(TWorkbench& Bench)
{
    TCampaignPlayer Player(Seed, Bench.Book);
    PlayAndSave(Player, MakeTinyScenario());
    return ReadSavedGame(ReadFile(Player.Campaign.Saves.Slots.SlotPath(0)).value()).value();
}

TBytes PlainBytesOf(const TSavedGame& Saved)
{
    TBytes Bytes = WriteSavedGame(Saved).value();
    TArchiveSecurity::DecipherBlock(Bytes);
    return Bytes;
}

const TTarget ScenarioTarget{"scenario", PlayScenario, ScenarioSeeds};
const TTarget SavedGameTarget{"save", PlaySavedGame, SavedGameSeeds};
const TTarget SpellsTarget{"spells", PlaySpells, SpellsSeeds};
const TTarget WizardsTarget{"wizards", PlayWizards, WizardsSeeds};

} // namespace Fuzz
