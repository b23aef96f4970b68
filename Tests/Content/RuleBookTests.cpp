#include "Framework/MediaLoading.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Text/GameMsgs.h"

#include <gtest/gtest.h>
#include <set>

namespace Game {
namespace {

/// The spells and wizards that ship. Their reader skips a misspelt name without a word.
class ShippedRules : public testing::Test {
protected:
    void SetUp() override
    {
        Phrases.OnFault = [](std::string_view Key) { ADD_FAILURE() << "No phrase for " << Key; };
        ASSERT_TRUE(Phrases.LoadFromPath(Access, "/wizards.data | phrases.txt"));
        ASSERT_TRUE(LoadRuleBook(Book, Access, Phrases));
    }

    TImage Load(const std::string& Name) { return LoadImage(Access, Media, Name + ".image").value_or(TImage()); }

    TFont LoadGameFont(const std::string& Name, TFontSpacing Spacing)
    {
        return LoadFont(Access, "/media.data | " + Name + ".xml", Load(Name), Spacing).value();
    }

    bool CanAffordAtOnce(const TWizard& Wizard, int Spell) const
    {
        return std::ranges::all_of(MagicColors, [&](TMagicColor Color) {
            return SpellCostWithMastery(Book, Spell, Color, &Wizard) <= Wizard.Magic.GetAmount(Color);
        });
    }

    TArchiveAccess Access{FindProgramFolder()};
    TASDb Media{FindProgramFolder() / "media.data", TOpenMode::ReadOnly};
    TGameMessages Phrases;
    TKeyCodes Codes;
    TRuleBook Book{Codes};
};

TEST_F(ShippedRules, EverySpellHasItsOwnIconAndADescriptionThatFits)
{
    const TFont Small = LoadGameFont("ErasBk12", {.Kerning = -1, .Whitespace = 5, .LineSpacing = -3});
    const TFont Large = LoadGameFont("ErasBk15", {.Kerning = -1, .Whitespace = 6, .LineSpacing = -4});
    constexpr int BackIcon = 0;
    constexpr int StrengthIcon = 22;

    std::set<int> Icons{BackIcon, StrengthIcon};
    for (int Index = 0; Index < Book.Spells.Count(); ++Index) {
        const TSpellEntry& Spell = *Book.Spells.GetSpell(Index);
        EXPECT_TRUE(Icons.insert(Spell.Icon).second) << Spell.Key;
        EXPECT_LE(Small.HeightInBox(Spell.Desc, 424), 88) << Spell.Key;
        EXPECT_LE(Large.HeightInBox(Spell.Desc, 526), 122) << Spell.Key;
    }
    EXPECT_EQ(*Icons.rbegin() + 1, std::ssize(Icons));
    EXPECT_EQ(Load("spellicons").PatternCount(), std::ssize(Icons));
}

TEST_F(ShippedRules, DefineEachSpellThatTheGameCanCastOnce)
{
    // A misspelt key leaves a spell in the book that does nothing when cast.
    const std::vector<std::string_view> Keys = AllSpellKeys();
    EXPECT_EQ(Book.Spells.Count(), std::ssize(Keys));
    for (const std::string_view Key : Keys)
        EXPECT_GE(Book.Spells.IndexOfKey(Key), 0) << Key;
}

TEST_F(ShippedRules, EveryWizardHasAPortraitOnEverySheet)
{
    for (int Index = 0; Index < Book.Wizards.Count(); ++Index)
        EXPECT_EQ(Book.Wizards.GetWizard(Index)->Icon, Index);

    const std::pair<std::string, int> FirstPortraits[] = {{"hexpeople", 3},   {"spellpeople", 1}, {"diagfaces", 6},
                                                          {"magicpeople", 0}, {"miniplayers", 0}, {"wizardpics", 0}};
    for (const auto& [Name, First] : FirstPortraits)
        EXPECT_EQ(Load(Name).PatternCount(), First + Book.Wizards.Count()) << Name;
}

TEST_F(ShippedRules, EveryWizardWithMagicCanCastOnTheFirstTurn)
{
    for (int Index = 0; Index < Book.Wizards.Count(); ++Index) {
        const TWizard& Wizard = *Book.Wizards.GetWizard(Index);
        const auto IsAffordable = [&](int Spell) { return CanAffordAtOnce(Wizard, Spell); };
        EXPECT_TRUE(Wizard.Key == "GolemWhite" || std::ranges::any_of(Wizard.Magic.KnownSpells, IsAffordable))
            << Wizard.Key;
    }
}

TEST_F(ShippedRules, ASpellThatCannotBeLearnedIsSomeWizardsFromBirth)
{
    std::set<int> Inborn;
    for (int Index = 0; Index < Book.Wizards.Count(); ++Index) {
        const std::vector<int>& Known = Book.Wizards.GetWizard(Index)->Magic.KnownSpells;
        Inborn.insert(Known.begin(), Known.end());
    }
    for (int Spell = 0; Spell < Book.Spells.Count(); ++Spell)
        EXPECT_TRUE(!IsNeverGrantedSpell(Book, Spell) || Inborn.contains(Spell)) << Book.Spells.GetSpell(Spell)->Key;
}

TEST_F(ShippedRules, ANewPlayerCanLeadSixWizards)
{
    TRandom Random(1);
    EXPECT_EQ(HumanPlayableWizards(Book, ShuffledWizardPool(Book, Random)).size(), 6u);
}

} // namespace
} // namespace Game
