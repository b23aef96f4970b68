#include "Game/Core/Rules/Players/PlayerUsage.h"
#include "Game/Core/Rules/RuleBook.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Archive/StreamUtils.h"
#include "Shared/Text/GameMsgs.h"
#include "Support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>

namespace Game {
namespace {

using enum TMagicColor;
using testing::ElementsAre;

struct Definitions : testing::Test {
    Definitions() { Phrases.LoadFromBytes(AsBytes("[A]\napple\n[B]\nBanana\n[C]\ncherry\n")); }

    void Write(const char* Name, std::string_view Text) { std::ofstream(Folder / Name) << Text; }

    bool LoadSpells(std::string_view Text)
    {
        Write("spells.xml", Text);
        return Book.Spells.LoadFromXml(Access, "/spells.xml", Phrases);
    }

    std::string SpellKeys() const
    {
        std::string Keys;
        for (int Index = 0; Index < Book.Spells.Count(); ++Index)
            Keys += Book.Spells.GetSpell(Index)->Key + " ";
        return Keys;
    }

    TTemporaryFolder Folder;
    TArchiveAccess Access{Folder.Path};
    TGameMessages Phrases;
    TKeyCodes Codes;
    TRuleBook Book{Codes};
};

TEST_F(Definitions, SpellsAreReadLenientlyAndSortedByColourCostAndName)
{
    Write("more.xml", R"(<spells><spell name="Free"/></spells>)");
    ASSERT_TRUE(LoadSpells(R"(<Spells>
        <spell name="Mixed"><cost color="yellow" gems="1"/><cost color="red" gems="1"/></spell>
        <spell name="Summed" text="A" desc="C" icon="x">
            <cost color="BLUE" gems="2"/><cost color="blue" gems="1"/><cost color="blue" gems="-5"/>
            <cost color="pink" gems="1"/><class type="uncommon"/><class type="Rare"/><locked usecode="Code"/>
        </spell>
        <external link=""/><external link="more.xml"/><other/>
        <spell name="Later" text="B"><cost color="blue" gems="1"/></spell>
        <spell name="Earlier" text="A" icon="7"><cost color="blue" gems="1"/></spell>
        <spell name="Yellow" text="C"><cost color="yellow" gems="9"/></spell></Spells>)"));
    Book.Spells.Sort();
    EXPECT_EQ(SpellKeys(), "Free Yellow Earlier Later Summed Mixed ");

    const TSpellEntry& Spell = *Book.Spells.GetSpell(Book.Spells.IndexOfKey("SUMMED"));
    EXPECT_EQ(std::tuple(Spell.Text, Spell.Desc, Spell.Icon, Spell.GetTotalCost(), Spell.Class, Spell.UseCode),
              std::tuple("apple", "cherry", -1, 3, TSpellClass::Rare, "Code"));
    EXPECT_EQ(std::tuple(Spell.GetCost(Blue), Spell.GetCost(None), Spell.GetCost(static_cast<TMagicColor>(5))),
              std::tuple(3, -1, -1));
    EXPECT_FALSE(Book.Spells.GetSpell(Book.Spells.Count()));
}

TEST_F(Definitions, SpellsThatCompareEqualKeepThePlacesThatSavedGamesKnow)
{
    ASSERT_TRUE(LoadSpells(R"(<spells><spell name="1" text="B"/><spell name="2" text="B"/><spell name="3" text="A"/>
                              <spell name="4" text="B"/></spells>)"));
    Book.Spells.Sort();
    EXPECT_EQ(SpellKeys(), "3 1 2 4 ");
}

TEST_F(Definitions, ABadFileAddsNothing)
{
    Write("back.xml", R"(<spells><external link="/./spells.xml"/></spells>)");
    for (const char* Text : {"<spells>", "<wizards/>", R"(<spells><spell/><external link="missing.xml"/></spells>)",
                             R"(<spells><spell/><external link="back.xml"/></spells>)"})
        EXPECT_FALSE(LoadSpells(Text)) << Text;
    EXPECT_EQ(Book.Spells.Count(), 0);

    Write("one.xml", "<spells><spell/></spells>");
    EXPECT_TRUE(LoadSpells(R"(<spells><external link="one.xml"/><external link="one.xml"/></spells>)"));
}

TEST_F(Definitions, WizardsReferToSpellsAndSkipWhatIsUnknown)
{
    ASSERT_TRUE(LoadSpells(R"(<spells><spell name="One"/><spell name="Two"/></spells>)"));
    Write("wizards.xml", R"(<wizards><wizard key="W" name="B" icon="3" color="blue">
        <magic color="green" space="3" gems="2"/><magic color="red" gems="1"/><magic color="pink" space="1"/>
        <initspell name="two"/><initspell name="One"/><initspell name="Two"/><initspell name="Three"/>
        <abilities type="doommastery"/><abilities type="Flying"/><disablespell name="Two"/>
        <spellcost name="One" color="red" adjust="-1"/><spellcost name="One" color="red" adjust="0"/>
        <spellusage name="Two" adjust="2"/><interface textadd="-8"/><blocked keycode="KEY" showcheat="Show"/>
        </wizard></wizards>)");
    ASSERT_TRUE(Book.Wizards.LoadFromXml(Access, "wizards.xml", Phrases, Book.Spells));

    const TWizard& Wizard = *Book.Wizards.GetWizard(Book.Wizards.IndexOfKey("w"));
    EXPECT_EQ(std::tuple(Wizard.Name, Wizard.Icon, Wizard.Color, Wizard.TextAdd, Wizard.KeyCode, Wizard.ShowCheat),
              std::tuple("Banana", 3, CellColor::Cyan, -8, "key", "show"));
    EXPECT_EQ(Wizard.GetColorCount(), 1);
    EXPECT_EQ(Wizard.Magic.GetAmount(Green), 2);
    EXPECT_THAT(Wizard.Magic.KnownSpells, ElementsAre(0, 1));
    EXPECT_THAT(Wizard.Abilities, ElementsAre(TWizardAbility::DoomMastery));
    EXPECT_THAT(Wizard.DisabledSpells, ElementsAre(1));
    EXPECT_THAT(Wizard.SpellCostAdjusts, ElementsAre(testing::FieldsAre(0, Red, -1)));
    EXPECT_THAT(Wizard.SpellUsageAdjusts, ElementsAre(testing::FieldsAre(1, 2)));
}

TEST_F(Definitions, SecretWordsWorkOnlyInTheirOrder)
{
    Book.Wizards.Add({});
    Book.Wizards.Add({.KeyCode = "key", .ShowCheat = "show", .HumanCheat = "lead"});
    const auto Works = [&](const char* Word) { return Book.Wizards.IsCheatWord(Word, Codes, Book.CheatCodes); };
    EXPECT_FALSE(Works("") || Works("show"));
    Codes.AddKey("Key");
    EXPECT_TRUE(Works("SHOW"));
    EXPECT_FALSE(Works("lead"));
    Book.CheatCodes.AddUnique("Show");
    EXPECT_TRUE(Works("lead"));
}

TBytes Longints(std::initializer_list<int> Values)
{
    TBytes Bytes;
    for (const int Value : Values)
        StreamWriteLongint(Bytes, Value);
    return Bytes;
}

template <typename T>
void ExpectStoredAs(const T& Value, const TBytes& Expected)
{
    TBytes Bytes;
    Value.SaveToStream(Bytes);
    EXPECT_EQ(Bytes, Expected);

    T Loaded;
    TReadStream Short(TByteView(Expected).first(Expected.size() - 1));
    EXPECT_THROW(Loaded.LoadFromStream(Short), TStreamError);
    EXPECT_TRUE(Loaded == T());
    TReadStream Whole(Expected);
    Loaded.LoadFromStream(Whole);
    EXPECT_TRUE(Loaded == Value);
}

TEST(SavedPlayer, KeepsItsLayout)
{
    TPlayerMagic Magic;
    Magic.SetCapacity(Blue, 4);
    Magic.AddAmount(Blue, 3);
    Magic.AddAmount(Red, 3);
    Magic.Learn(9);
    ExpectStoredAs(Magic, Longints({-1, 4, -1, -1, -1, 0, 3, 0, 0, 0, 1, 9}));

    const TPlayerUsage Usage{{1, 0, 0, 0, 0, 0, 0, 0, 2}, {7, 7}, 11, 12, 13, 14, 0.5f, 15, 16};
    ExpectStoredAs(Usage, Longints({1, 0, 0, 0, 0, 0, 0, 0, 2, 11, 12, 13, 14, 0x3F000000, 15, 16, 2, 7, 7}));
}

} // namespace
} // namespace Game
