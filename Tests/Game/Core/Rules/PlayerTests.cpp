#include "Game/Core/Rules/TextCombat.h"

namespace Game {
namespace {

using enum TEnchantmentKind;
using enum TMagicColor;

TEST(Enchantments, TellTeamMatesFromEnemiesAndFromOtherCasters)
{
    TTextCombat Game("0A 1B 2C 3D");
    Game.Players[1].Team = Game.Players[2].Team = 1;
    Game.Players.Current = 1;
    const TEnchantments& Enchantments = Game.Combat.Enchantments;

    Game.Enchant(Lobotomy, 2);
    EXPECT_TRUE(Enchantments.HasKindAgainst(Lobotomy, 1));
    EXPECT_FALSE(Enchantments.HasKindAgainst(Lobotomy, 2));
    EXPECT_FALSE(Enchantments.HasEnemyKind(Lobotomy));
    EXPECT_TRUE(Enchantments.HasFriendlyKind(Lobotomy));
    EXPECT_FALSE(Enchantments.HasAlliedKind(Lobotomy, 3));

    // An entry that nobody cast counts against everyone and is nobody's friend.
    Game.Enchant(Freeze, NoSlot);
    EXPECT_TRUE(Enchantments.HasEnemyKind(Freeze));
    EXPECT_TRUE(Enchantments.HasKindAgainst(Freeze, 1));
    EXPECT_FALSE(Enchantments.HasAlliedKind(Freeze, 1));
    EXPECT_EQ(Enchantments.ListEnemyEntries(), std::vector{1});
}

TEST(Enchantments, RunOutAtTheEndOfTheirCastersTurns)
{
    TTextCombat Game("0A 1B");
    TEnchantments& Enchantments = Game.Combat.Enchantments;
    Enchantments.Add(Freeze, 0, 1, 1, 1);
    Enchantments.Add(Freeze, 0, 1, 2, 0);
    Enchantments.Add(Dominion, 0, 4, UntilRemoved, 1);

    Enchantments.CountDownCaster(0);
    ASSERT_EQ(Enchantments.Count(), 3);
    EXPECT_EQ(Enchantments.GetItem(1)->TurnsLeft, 1);
    EXPECT_EQ(Enchantments.GetItem(0)->TurnsElapsed, 0);

    Enchantments.CountDownCaster(1);
    ASSERT_EQ(Enchantments.Count(), 2);
    EXPECT_EQ(Enchantments.GetItem(1)->Kind, Dominion);
    EXPECT_EQ(Enchantments.GetItem(1)->TurnsLeft, UntilRemoved);
    EXPECT_EQ(Enchantments.GetItem(1)->TurnsElapsed, 1);

    Enchantments.Delete(0);
    Enchantments.Delete(5);
    ASSERT_EQ(Enchantments.Count(), 1);
    EXPECT_EQ(Enchantments.GetItem(0)->Kind, Dominion);
}

TEST(PlayerMagic, KeepsGemsWithinTheCapacityOfTheColoursItHas)
{
    TPlayerMagic Magic;
    EXPECT_EQ(Magic.GetFillRatio(), 1.0f);
    Magic.AddAmount(Red, 3);
    Magic.AddCapacity(Red, 3);
    EXPECT_EQ(Magic.GetCapacity(Red), TPlayerMagic::Absent);
    EXPECT_EQ(Magic.GetAmount(Red), 0);

    Magic.SetCapacity(Blue, 4);
    Magic.SetAmount(Blue, 0);
    Magic.AddAmount(Blue, 6);
    EXPECT_EQ(Magic.GetAmount(Blue), 4);
    Magic.SetCapacity(Green, 0);
    Magic.SetAmount(Green, 0);
    Magic.LoseCapacity(Green);
    EXPECT_EQ(Magic.GetCapacity(Green), 0);
    EXPECT_EQ(Magic.GetColorCount(), 2);
    Magic.LoseCapacity(Blue);
    EXPECT_EQ(Magic.GetAmount(Blue), 3);
    EXPECT_EQ(Magic.GetFillRatio(), 1.0f);

    Magic.CountSpellUse(2);
    EXPECT_TRUE(Magic.HasUsesLeft(0, 1));
    EXPECT_FALSE(Magic.HasUsesLeft(0, 0));
    EXPECT_FALSE(Magic.HasUsesLeft(2, 1));
    EXPECT_TRUE(Magic.HasUsesLeft(2, 2));
    EXPECT_TRUE(Magic.HasUsesLeft(3, 0));
}

} // namespace
} // namespace Game
