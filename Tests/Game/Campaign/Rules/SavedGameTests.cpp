#include "CampaignTest.h"
#include "Shared/Archive/GameArchives.h"
#include "Support/HexBytes.h"
#include "Support/NothingLost.h"

#include <fstream>

namespace Game {
namespace {

std::string Zeros(int Bytes)
{
    return std::string(2 * Bytes, '0');
}

TEST(SaveFormat, KeepsItsBytes)
{
    TMiniPlayer Player{.Name = "Zoë",
                       .Wizard = 7,
                       .Team = 2,
                       .ControlKind = TControlKind::ComputerMedium,
                       .AILevel = 6,
                       .InputDevice = TInputDevice::Keyboard,
                       .Cell = {3, 1},
                       .Heading = 5,
                       .Finished = true,
                       .Triumphs = 258,
                       .FastStartStock = 3};
    Player.Magic.SetCapacity(TMagicColor::Blue, 3);
    Player.Magic.SetAmount(TMagicColor::Blue, 2);
    Player.Magic.Learn(9);
    Player.Usage = {.ColorUses = {4}, .SpellsCast = {9}, .CombatsWon = 1, .BoardShare = 0.5f};

    TSavedGame Saved{{"Ash", "Hi", 40000.5}, "a.mini", {0xD1, 0x6E}, {}, 17};
    Saved.Players.AddPlayer(Player);
    Saved.Players.TurnPhase = TTurnPhase::Arrived;

    TBytes File = HexBytes("4000 0300 417368" + Zeros(61)                 // portrait
                           + "4000 0200 4800 6900" + Zeros(124)           // title
                           + "00000000 1088E340"                          // date
                           + "4000 0600 612E6D696E69" + Zeros(58)         // scenario
                           + "D16E" + Zeros(14)                           // its digest
                           + "0100 4000 0300 5A00 6F00 EB00" + Zeros(122) // one player, its name
                           + "FFFFFFFF 03000000 FFFFFFFF FFFFFFFF FFFFFFFF" + "00000000 02000000" + Zeros(12)
                           + "01000000 09000000"                             // gems, spells
                           + "04000000" + Zeros(32) + "01000000" + Zeros(12) // usage
                           + "0000003F" + Zeros(8) + "01000000 09000000"
                           + "07000000 0300 0100 02 06 01 04 03 0201" // wizard, cell, team ... triumphs
                           + "FFFFFFFF FFFFFFFF FFFF 05 FF 00"        // at rest, finished
                           + "03 0000 FF 00 1100");                   // turn, flags, round
    TArchiveSecurity::EncipherBlock(File);
    EXPECT_EQ(TBytes(File.end() - 8, File.end()), HexBytes("A386DAB0DB3088B6")) << "the cipher's key has changed";

    EXPECT_EQ(WriteSavedGame(Saved), File);
    EXPECT_EQ(ReadSavedGame(File), Saved);
}

/// A campaign that waits at the human's first action menu, and a saved game of that moment.
class SavedGames : public TCampaignTest {
protected:
    SavedGames()
    {
        Saves.Now = [] { return 45000.25; };
        Load();
        Campaign.Manager.NewCampaign();
        TickUntil([&] { return MenuFor >= 0; });
        EXPECT_TRUE(Saves.SaveGameToFile(Slot, "Before the storm"));
    }

    void OpenActionMenu(int Player) override { MenuFor = Player; }
    void CombatPrepared() override { InCombat = true; }

    bool LoadBytes(const TBytes& Bytes)
    {
        std::ofstream(Folder / "other.sav", std::ios::binary) << AsText(Bytes);
        return Saves.LoadGameFromFile(Folder / "other.sav");
    }

    TSavedGames& Saves = Campaign.Saves;
    const TPath Slot = Saves.Slots.SlotPath(2);
    int MenuFor = -1;
    bool InCombat = false;
};

TEST_F(SavedGames, ComeBackAtTheSameMenu)
{
    const TMiniPlayers Before = Players;
    ASSERT_TRUE(Campaign.LoadScenario(TSampleScenario().Write(Folder.Path, "other.mini")));
    Campaign.Manager.NewCampaign();

    ASSERT_TRUE(Saves.LoadGameFromFile(Slot));
    EXPECT_EQ(Players, Before);
    EXPECT_EQ(Campaign.ScenarioFileName.filename(), "Sample.mini");
    EXPECT_EQ(Campaign.Manager.CampaignRound, 1);

    MenuFor = -1;
    Campaign.Tick();
    EXPECT_EQ(MenuFor, Before.Current);
}

TEST_F(SavedGames, TheAutomaticOneUndoesABrokenOffCombat)
{
    Campaign.Turn.UseFastStartSteps(0);
    TickUntil([&] { return InCombat; });
    const TPlayerMagic Magic = Players[0].Magic;
    Players[0].Magic.Empty();

    ASSERT_TRUE(Saves.LoadAutoSave());
    Saves.DeleteAutoSave();
    EXPECT_FALSE(Saves.LoadAutoSave());

    InCombat = false;
    TickUntil([&] { return InCombat; });
    EXPECT_EQ(Campaign.Manager.CampaignRound, 1);
    EXPECT_EQ(Players[0].Magic, Magic);
    EXPECT_TRUE(Saves.AutoSaveExists());
}

TEST_F(SavedGames, SlotsShowWhatCanBeRead)
{
    ASSERT_TRUE(WriteFile(Folder / "saved/game8.sav", TBytes(900, 'x')));
    Saves.Slots.Refresh();

    const TSaveFile& Used = *Saves.Slots.GetSlot(2);
    EXPECT_EQ(Used.Path, Folder / "saved/game3.sav");
    EXPECT_EQ(Used, (TSaveHeader{Campaign.WizardOf(Players[MenuFor])->Key, "Before the storm", 45000.25}));
    EXPECT_FALSE(Saves.Slots.GetSlot(0)->Exists);
    EXPECT_TRUE(Saves.Slots.GetSlot(7)->Exists);
    EXPECT_EQ(Saves.Slots.GetSlot(7)->Title, "");
}

TEST_F(SavedGames, AnEditedScenarioIsRefusedUnlessTheCheckIsOff)
{
    Sample.Header.Author = "Somebody else";
    Sample.Write(Folder.Path);
    EXPECT_FALSE(Saves.LoadGameFromFile(Slot));
    Saves.NoLoadCheck = true;
    EXPECT_TRUE(Saves.LoadGameFromFile(Slot));
}

TEST_F(SavedGames, AFailedSaveKeepsTheSlot)
{
    ExpectNothingLost(Slot, [&] { return Saves.SaveGameToFile(Slot, "After the storm"); });

    ASSERT_TRUE(Campaign.LoadScenario(Sample.Write(Folder.Path, std::string(60, 'n') + ".mini")));
    EXPECT_FALSE(Saves.SaveGameToFile(Slot, "Its name would be cut"));
    EXPECT_TRUE(Saves.LoadGameFromFile(Slot));
}

TEST_F(SavedGames, ImpossibleContentIsRefusedAndTheCampaignGoesOn)
{
    using TDamage = void (*)(TMiniPlayer&, TMiniPlayers&);
    const TDamage Damages[] = {
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Wizard = 10; },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Magic.KnownSpells.push_back(20); },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Usage.SpellsCast.push_back(-1); },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Magic.SetCapacity(TMagicColor::Red, 1 << 30); },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Team = TeamCount; },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.ControlKind = TControlKind{ControlKindCount}; },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Cell.X = 7; },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.Cell = NoPoint; },
        [](TMiniPlayer& Last, TMiniPlayers&) { Last.StepProgress = 5; },
        [](TMiniPlayer&, TMiniPlayers& All) { All.Current = All.Count(); },
        [](TMiniPlayer&, TMiniPlayers& All) { All.Clear(); },
    };
    const TSavedGame Sound = ReadSavedGame(*ReadFile(Slot)).value();
    Sample.Header.Title = "Running";
    ASSERT_TRUE(Campaign.LoadScenario(Sample.Write(Folder.Path, "running.mini")));
    const TMiniPlayers Before = Players;

    for (const TDamage& Damage : Damages) {
        TSavedGame Saved = Sound;
        Damage(Saved.Players[3], Saved.Players);
        EXPECT_FALSE(LoadBytes(*WriteSavedGame(Saved))) << &Damage - Damages;
    }

    // The name "xxxSample.mini" becomes "../Sample.mini", and there is a scenario at that place.
    TSavedGame Escaping = Sound;
    Escaping.ScenarioFile = "xxxSample.mini";
    TBytes Bytes = *WriteSavedGame(Escaping);
    TArchiveSecurity::DecipherBlock(Bytes);
    std::ranges::copy(AsBytes("../"), Bytes.begin() + AsText(Bytes).find("xxx"));
    TArchiveSecurity::EncipherBlock(Bytes);
    std::filesystem::copy(Folder / "maps/Sample.mini", Folder.Path);
    EXPECT_FALSE(LoadBytes(Bytes));

    EXPECT_EQ(Campaign.Map.Title, "Running");
    EXPECT_EQ(Players, Before);
    EXPECT_TRUE(LoadBytes(*WriteSavedGame(Sound)));
}

TEST_F(SavedGames, CutFilesFailAndMangledOnesFailOrPlayOn)
{
    const TBytes File = *ReadFile(Slot);
    for (std::size_t Length = 0; Length < File.size(); ++Length)
        EXPECT_FALSE(ReadSavedGame({File.begin(), File.begin() + Length})) << Length;
    EXPECT_FALSE(Saves.LoadGameFromFile(Campaign.ScenarioFileName));
    EXPECT_FALSE(Saves.LoadGameFromFile(Folder / "missing.sav"));

    // Only the last player and the turn: there every byte means something.
    for (std::size_t Offset = File.size() - 40; Offset < File.size(); ++Offset) {
        for (const std::uint8_t Value : {0, 2, 0xFF}) {
            TBytes Mangled = File;
            TArchiveSecurity::DecipherBlock(Mangled);
            Mangled[Offset] = Value;
            TArchiveSecurity::EncipherBlock(Mangled);
            if (LoadBytes(Mangled)) {
                TickUntil([&] {
                    Campaign.Turn.UseFastStartSteps(0);
                    return Players.AllFinished();
                });
            }
        }
    }
}

} // namespace
} // namespace Game
