#include "CampaignTest.h"

namespace Game {
namespace {

TWizard MakeWizard(const std::string& Key)
{
    TWizard Wizard{.Key = Key, .Name = Key};
    Wizard.Magic.SetCapacity(TMagicColor::Yellow, 2);
    Wizard.Magic.SetAmount(TMagicColor::Yellow, 2);
    Wizard.Magic.Learn(0);
    if (Key == "Hidden")
        Wizard.ShowCheat = "peek";
    if (Key == "Locked")
        Wizard.KeyCode = "prize";
    if (Key.starts_with("Golem"))
        Wizard.HumanCheat = "clay";
    return Wizard;
}

} // namespace

TCampaignTest::TCampaignTest()
{
    for (int Index = 0; Index < 20; ++Index) {
        TSpellEntry Spell;
        Spell.Key = Index == 1 ? "Gunpowder" : "Spell" + std::to_string(Index);
        Spell.Cost[TMagicColor::Yellow] = 1;
        Book.Spells.Add(Spell);
    }
    for (const char* Key :
         {"Ash", "Birch", "Cedar", "Selian", "Hidden", "Locked", "Velunia", "GolemWhite", "GolemYellow", "GolemBlue"})
        Book.Wizards.Add(MakeWizard(Key));

    Phrases.LoadFromBytes(AsBytes("[Golem]\nKeeper\n"));
    Campaign.SetListener(this);
}

void TCampaignTest::Load()
{
    ASSERT_TRUE(Campaign.LoadScenario(Sample.Write(Folder.Path)));
}

void TCampaignTest::LoadWithPawns(const std::vector<TPoint>& Cells)
{
    Load();
    Players.Clear();
    for (const TPoint Cell : Cells) {
        TMiniPlayer Player{.ControlKind = TControlKind::ComputerMedium, .AILevel = 5, .Cell = Cell};
        Player.Become(Players.Count(), *Book.Wizards.GetWizard(Players.Count()));
        Players.AddPlayer(Player);
    }
}

void TCampaignTest::TickUntil(const std::function<bool()>& Condition)
{
    for (int Tick = 0; Tick < 100'000 && !Condition(); ++Tick)
        Campaign.Tick();
    ASSERT_TRUE(Condition());
}

} // namespace Game
