#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Game/Core/Rules/TextCombat.h"

#include <set>

namespace Game {
namespace {

using enum TEnchantmentKind;
using enum TMagicColor;

/// Yellow, blue, red, purple, green.
using TCosts = std::array<int, MagicColorCount>;

int AddSpell(TTextCombat& Game, const TCosts& Costs, TSpellEntry Entry = {})
{
    for (const TMagicColor Color : MagicColors)
        Entry.Cost[Color] = Costs[static_cast<int>(Color)];
    Game.Book.Spells.Add(Entry);
    return Game.Book.Spells.Count() - 1;
}

TEST(SpellCost, FollowsTheWizardAndTheEnchantments)
{
    struct TCase {
        const char* Wizard;
        std::vector<std::pair<TEnchantmentKind, int>> Entries;
        TCosts Listed;
        TCosts Paid;
    };
    // Master has yellow, blue and green; Quick purple and green; GolemRed red alone.
    const TCase Cases[] = {
        {"Master", {}, {2, 0, 0, 0, 2}, {1, 0, 0, 0, 2}},
        {"Master", {}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"Plain", {{Dominion, 0}}, {0, 1, 3, 0, 0}, {0, 0, 2, 0, 0}},
        {"Plain", {{Dominion, 0}}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}},
        {"Plain", {{Dominion, 1}, {GemMastery, 1}, {GemLock, 0}}, {0, 0, 3, 0, 0}, {0, 0, 3, 0, 0}},
        {"Plain", {{GemMastery, 0}, {GemMastery, 0}}, {2, 0, 0, 0, 4}, {2, 0, 0, 0, 2}},
        {"Plain", {{GemMastery, 0}, {GemMastery, 0}}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 1}},
        {"Plain", {{GemLock, 1}, {GemLock, 1}}, {0, 0, 2, 0, 0}, {0, 2, 2, 0, 0}},
        {"Plain", {{GemLock, 1}}, {0, 1, 2, 0, 0}, {0, 1, 2, 0, 0}},
        {"Quick", {{GemLock, 1}}, {0, 0, 0, 0, 2}, {0, 0, 0, 1, 2}},
        {"Quick", {{GemLock, 1}}, {0, 0, 0, 1, 2}, {0, 0, 0, 2, 2}},
        {"GolemRed", {{GemLock, 1}}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game("0A 1B");
        SetupSlot(Game.Combat, 0, Game.Book.Wizards.IndexOfKey(Case.Wizard));
        for (const auto& [Kind, Caster] : Case.Entries)
            Game.Enchant(Kind, Caster);
        const int Spell = AddSpell(Game, Case.Listed);

        TCosts Paid;
        std::ranges::transform(MagicColors, Paid.begin(),
                               [&](TMagicColor Color) { return EffectiveSpellCost(Game.Combat, Spell, Color); });
        EXPECT_EQ(Paid, Case.Paid) << "case " << &Case - Cases;
    }
}

TEST(SpellCharges, FallWithRarityAndWithTheWizardsColours)
{
    TTextCombat Game("0A");
    const int Common = AddSpell(Game, {});
    const int Rare = AddSpell(Game, {}, {.Class = TSpellClass::Rare});
    const auto Wizard = [&](const char* Key) { return Game.Book.Wizards.GetWizard(Game.Book.Wizards.IndexOfKey(Key)); };
    EXPECT_EQ(SpellCharges(Game.Book, Common, Wizard("GolemRed")), 5);
    EXPECT_EQ(SpellCharges(Game.Book, Rare, Wizard("Quick")), 2);
    EXPECT_EQ(SpellCharges(Game.Book, Game.Spell("Restart"), Wizard("GolemRed")), 1);

    const TWizard Adjusted{.SpellUsageAdjusts = {{Common, 2}, {Rare, -5}, {Common, 1}}};
    EXPECT_EQ(SpellCharges(Game.Book, Common, &Adjusted), 8);
    EXPECT_EQ(SpellCharges(Game.Book, Rare, &Adjusted), 1);

    EXPECT_TRUE(CanCast(Game.Combat, Rare));
    Game.Players[0].Magic.CountSpellUse(Rare);
    EXPECT_FALSE(CanCast(Game.Combat, Rare));
}

TEST(SpellGiving, TeachesOnlyWhatThePlayerMayHaveAndThenGivesCapacity)
{
    TTextCombat Game("0A");
    Game.Book.Spells = {};
    const int Fits = AddSpell(Game, {0, 0, 2, 0, 0});
    const int TooDear = AddSpell(Game, {0, 0, 3, 0, 0});
    AddSpell(Game, {0, 1, 1, 0, 0});
    AddSpell(Game, {}, {.Key = "spellbind"});
    const int Locked = AddSpell(Game, {}, {.UseCode = "later"});
    const int Disabled = AddSpell(Game, {});
    TWizard Wizard{.DisabledSpells = {Disabled}};
    Wizard.Magic.SetCapacity(Red, 2);
    Game.Book.Wizards.Add(Wizard);
    SetupSlot(Game.Combat, 0, Game.Book.Wizards.Count() - 1);

    TGamePlayer& Player = Game.Players[0];
    TSpellGiving Giving(Game.Book, Game.Random);
    Giving.GrantSpell(Player);
    EXPECT_THAT(Player.Magic.KnownSpells, testing::ElementsAre(Fits));
    EXPECT_EQ(SpellCollectionRatio(Game.Book, Player.WizardIndex, Player.Magic), 0.5f);
    Giving.GrantSpell(Player);
    EXPECT_EQ(Player.Magic.GetAmount(Red), 3);

    Game.Codes.AddKey("later");
    GrantAllSpells(Game.Combat, 0);
    EXPECT_THAT(Player.Magic.KnownSpells, testing::ElementsAre(Fits, TooDear, Locked));
}

TEST(MagicRolls, SucceedAsOftenAsTheEnchantmentsSay)
{
    struct TCase {
        const char* What;
        std::vector<std::pair<TEnchantmentKind, int>> Entries;
        bool (*Trial)(TTextCombat&);
        double Chance;
    };
    const auto Countered = [](TTextCombat& Game) { return Game.Cast("Indocrinate"), Game.Players.ExtraTurns == 0; };
    const auto JusticeCountered = [](TTextCombat& Game) { return Game.Cast("JusticeCall"), Game.Log.Countered > 0; };
    const auto Refilled = [](TTextCombat& Game) {
        return TCounterSpell(Game.Combat).RollFreeRefill(), Game.GemsOf(0) > 0;
    };
    const auto Leaked = [](TTextCombat& Game) {
        Game.Players[0].Magic.Refill();
        Game.RunToHuman();
        return Game.GemsOf(0) < 45;
    };
    const TCase Cases[] = {
        {"one suppression", {{SupressMagic, 1}}, Countered, 0.375},
        {"two", {{SupressMagic, 1}, {SupressMagic, 1}}, Countered, 0.609},
        {"one's own", {{SupressMagic, 0}}, Countered, 0},
        {"tranquil", {{SupressMagic, 1}, {Tranquillity, 0}}, Countered, 0},
        {"uncounterable", {{SupressMagic, 1}}, JusticeCountered, 0},
        {"refill when empty", {}, Refilled, 0.3},
        {"refill under Dominion", {{Dominion, 0}}, Refilled, 0.494},
        {"two leaks", {{ManaLeak, 1}, {ManaLeak, 1}}, Leaked, 0.4375},
        {"leak on the tranquil", {{ManaLeak, 1}, {Tranquillity, 0}}, Leaked, 0},
    };
    for (const TCase& Case : Cases) {
        const double Seen = Frequency(2000, [&](std::uint64_t Seed) {
            TTextCombat Game("2 0A 3 1B", Seed);
            for (const auto& [Kind, Caster] : Case.Entries)
                Game.Enchant(Kind, Caster);
            return Case.Trial(Game);
        });
        EXPECT_NEAR(Seen, Case.Chance, Case.Chance > 0 ? 0.03 : 0) << Case.What;
    }
}

TEST(Suppression, PaysItsCasterAndWearsOutAfterThreeCounters)
{
    TTextCombat Game("0A 1B");
    Game.Enchant(SupressMagic, 1);
    for (int Cast = 0; Cast < 200; ++Cast)
        Game.Cast("Unlock");
    EXPECT_EQ(Game.Log.Countered, 3);
    EXPECT_EQ(Game.Players[1].Magic.GetAmount(Yellow), 3);

    Game.Players.EndTurn();
    EXPECT_EQ(Game.Combat.Enchantments.Count(), 1);
    Game.Players.EndTurn();
    EXPECT_EQ(Game.Combat.Enchantments.Count(), 0);
}

TEST(Leakage, MovesAGemForEachEntryWhileThereAreAny)
{
    TTextCombat Game("0A 1B");
    Game.Players[0].Magic.SetAmount(Red, 3);
    Game.Enchant(Leakage, 1);
    Game.Enchant(Leakage, 1);
    Game.Cast("Unlock");
    EXPECT_EQ(std::pair(Game.GemsOf(0), Game.GemsOf(1)), std::pair(1, 2));
    Game.Cast("Unlock");
    EXPECT_EQ(std::pair(Game.GemsOf(0), Game.GemsOf(1)), std::pair(0, 3));
}

TEST(Handicap, FillsComputersByTemperamentAndMode)
{
    struct TCase {
        int ControlKind;
        TCombatSettings Settings;
        int Gems;
    };
    const TCase Cases[] = {
        {Temperament::Gentle, {}, 0},
        {Temperament::Fierce, {}, 32},
        {Temperament::Fierce, {.EasyMode = true}, 16},
        {Temperament::Gentle, {.HardMode = true}, 14},
        {Temperament::Fierce, {.HardMode = true}, 45},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game("0A 1B");
        Game.Combat.Settings = Case.Settings;
        Game.Combat.Pawns = {{Case.ControlKind}};
        Game.Players[0].MiniPlayerIndex = Game.Players[1].MiniPlayerIndex = 0;
        Game.Players[1].AILevel = 3;
        TCounterSpell(Game.Combat).ApplyHandicapRefills();
        EXPECT_EQ(std::pair(Game.GemsOf(0), Game.GemsOf(1)), std::pair(0, Case.Gems));
    }
}

TEST(Rewards, RaiseAPawnOnlyWhileItTrailsOrLacksFastStarts)
{
    TTextCombat Game("0A");
    Game.Combat.Pawns = {{.Triumphs = 5}, {.Triumphs = 1, .FastStartStock = 1}};
    Game.Players[0].MiniPlayerIndex = 1;
    for (int Reward = 0; Reward < 200; ++Reward)
        TCounterSpell(Game.Combat).MagicGemReward(0);
    EXPECT_EQ(Game.Combat.Pawns[1].Triumphs, 4);
    EXPECT_EQ(Game.Combat.Pawns[1].FastStartStock, 3);

    const int Capacity = Game.Players[0].Magic.GetTotalCapacity();
    TCounterSpell(Game.Combat).DrainCapacity(0);
    EXPECT_EQ(Game.Players[0].Magic.GetTotalCapacity(), Capacity - (Capacity + 2) / 3);
}

TEST(Rewards, GrantEachLastingEnchantmentBeforeAnyTwice)
{
    TTextCombat Game("0A");
    for (int Grant = 0; Grant < 6; ++Grant)
        TCounterSpell(Game.Combat).GrantRandomEnchantment(0);
    std::set<TEnchantmentKind> Kinds;
    for (const TEnchantment& Entry : Game.Combat.Enchantments)
        Kinds.insert(Entry.Kind);
    EXPECT_EQ(Kinds, std::set({SupressMagic, ColorLock, DoomMastery, GemMastery, GemLock, Gunpowder}));
}

} // namespace
} // namespace Game
