#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "OverlayTest.h"

namespace Game {
namespace {

class CombatPanels : public TOverlayTest {
protected:
    void SetUp() override
    {
        StartCombat();
        Tick(180);
    }

    void Enchant(std::string_view Key, int Caster, int Turns = UntilRemoved)
    {
        Combat().Enchantments.Add(FindEnchantmentSpell(Key)->Kind, SpellOf(Key), 3, Turns, Caster);
        Game().CombatEvents.EnchantmentsChanged.Notify();
    }

    TEnchantMenu& Panel() { return Game().EnchantMenu; }
};

TEST_F(CombatPanels, EverySpellsTextsFitTheirBoxesOnTheSmallestScreen)
{
    GiveMagic({0}, 0);
    ClickOn(IconOf(Game().MouseColorMenu, TPickerAction::OpenSpells));
    Await(Game().MouseMagicMenu);
    PointAt(IconOf(Game().MouseMagicMenu, TPickerAction::Spell, 0));
    const TActiveWizardSpellDescIcon* Description = Game().ActiveWizardMenu.SpellDescription();
    ASSERT_TRUE(Description);
    // The spell ring runs round the screen's border, and would hide the end of every line.
    EXPECT_LE(Description->Position.X + Description->Width, Frame().Width() - PickerRingReach);
    EXPECT_LT(Description->Width, TActiveWizardSpellDescIcon::WidestText);

    const TGameFonts& Fonts = Engine().Fonts;
    for (int Index = 0; Index < Game().Book.Spells.Count(); ++Index) {
        const TSpellEntry& Spell = *Game().Book.Spells.GetSpell(Index);
        EXPECT_TRUE(Description->TextArea().Fits(Fonts, Spell.Desc)) << Spell.Key;
        EXPECT_TRUE(EnchantPanelDescription.Fits(Fonts, Spell.Desc)) << Spell.Key;
    }
}

TEST_F(CombatPanels, EnchantmentsShowForAWhileAndAsLongAsTheyArePointedAt)
{
    Enchant("SupressMagic", 0);
    Enchant("GemLock", 1);
    Enchant("GemLock", 1);
    Enchant("Freeze", 1, 1);
    Enchant("EquityGrowth", 2, 4);
    Tick(60);
    ASSERT_EQ(Panel().Icons().size(), 4u) << "An entry in its last turn is left out.";

    PointAt(*Panel().Icons().back());
    Tick(300);
    ASSERT_TRUE(Panel().Description());
    EXPECT_EQ(Panel().Description()->Turns, 3);
    EXPECT_EQ(Panel().Description()->Strength, 0);
    EXPECT_TRUE(Engine().Events.EventMouseDown.Notify(TMouseButton::Left));
    AddToGallery("Combat/EnchantmentTurns");

    Combat().Enchantments.GetItem(0)->Strength = 2;
    Combat().Enchantments.DeleteAllFrom(1);
    Tick(60);
    ASSERT_EQ(Panel().Icons().size(), 2u);
    PointAt(*Panel().Icons().front());
    EXPECT_EQ(Panel().Description()->Strength, 2);
    Tick(10);
    AddToGallery("Combat/EnchantmentStrength");

    MoveMouse(Frame().Centre());
    Tick(125);
    EXPECT_THAT(Panel().Icons(), testing::IsEmpty());

    Human().AILevel = 1;
    Frame().TutorialVisible = true; // Holds the turn, so that nobody casts.
    Tick(300);
    EXPECT_EQ(Panel().Icons().size(), 2u) << "Without a human the panel stays.";
}

TEST_F(CombatPanels, AnEnchantmentAddedWhileThePanelClosesLeavesOneIconForEachEntry)
{
    Enchant("GemLock", 0);
    Enchant("Freeze", 1, 5);
    ASSERT_TRUE(TickUntil([&] { return Panel().Icons().size() == 2; }));
    ASSERT_TRUE(TickUntil([&] { return Panel().Icons().empty(); }));
    Tick(10);

    Enchant("EquityGrowth", 2, 4);
    Tick();
    EXPECT_EQ(Panel().Icons().size(), 1u) << "The two that are fading out are still shown.";
    AddToGallery("Combat/EnchantmentAddedWhileClosing");

    Tick(60);
    ASSERT_EQ(Panel().Icons().size(), 3u);
    for (const TEnchantment& Entry : Combat().Enchantments)
        EXPECT_EQ(std::ranges::count_if(Panel().Icons(), [&](const auto* Icon) { return Icon->StandsFor(Entry); }), 1);
}

TEST_F(CombatPanels, OverlappingCastsTakeTheLowestFreeRowAndSoundInTheirColor)
{
    TSpellCasting& Casts = Game().SpellCasting;
    Casts.ShowCast(SpellOf("ColorLock"), false);
    Tick(100);
    Casts.ShowCast(SpellOf("Dynamite"), true);
    Casts.ShowCast(SpellOf("Dynamite"), false);
    Casts.ShowCast(-1, false);
    Tick(110);
    EXPECT_EQ(Casts.FreeRow(), 3);
    for (const char* Sample : {"MagicYellow.ogg", "MagicNone.ogg", "MagicRed.ogg"})
        EXPECT_EQ(TimesPlayed(Sample), 1) << Sample;
    AddToGallery("Combat/ThreeCasts");
    Tick(100);
    EXPECT_EQ(Casts.FreeRow(), 0);

    Frame().TurboMode = true;
    Casts.ShowCast(SpellOf("ColorLock"), false);
    Tick(100);
    EXPECT_EQ(TimesPlayed("MagicYellow.ogg"), 1);
}

TEST_F(CombatPanels, TheWizardPanelFollowsFromOneHumanToTheNext)
{
    Combat().Players[1].AILevel = HumanLevel;
    Game().ActiveWizardMenu.ShowIntro();
    ClickOn(IconOf(Game().MouseColorMenu, TPickerAction::Color));
    ASSERT_TRUE(TickUntil([&] { return Combat().Manager.AwaitingHuman; }, 100));
    EXPECT_EQ(Game().ActiveWizardMenu.ShownSlot(), 0);
    Tick();
    EXPECT_EQ(Game().ActiveWizardMenu.ShownSlot(), 1);
}

} // namespace
} // namespace Game
