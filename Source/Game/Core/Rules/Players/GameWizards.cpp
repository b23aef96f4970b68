#include "Game/Core/Rules/Players/GameWizards.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/DefinitionFile.h"
#include "Game/Core/Rules/RuleBook.h"
#include "Shared/Text/GameMsgs.h"

namespace Game {
namespace {

void ReadMagic(TPlayerMagic& Magic, const TXmlNode& Node)
{
    constexpr int Absent = TPlayerMagic::Absent;
    Magic.SetCapacity(MagicColorOf(Node), std::max(AmountOf(Node, "space", Absent), Absent));
    Magic.SetAmount(MagicColorOf(Node), std::max(AmountOf(Node, "gems"), 0));
}

void ReadAbility(TWizard& Wizard, const TXmlNode& Node)
{
    static constexpr std::string_view Names[] = {"colormastery", "quickening", "doommastery"};
    if (const int Ability = IndexOf(Names, LowerCase(Node.Text("type"))); Ability >= 0)
        AddUnique(Wizard.Abilities, static_cast<TWizardAbility>(Ability));
}

void ReadSpellTrait(TWizard& Wizard, const TXmlNode& Node, int Spell)
{
    const int Adjust = AmountOf(Node, "adjust");
    if (Node.Name == "initspell")
        Wizard.Magic.Learn(Spell);
    else if (Node.Name == "disablespell")
        AddUnique(Wizard.DisabledSpells, Spell);
    else if (Node.Name == "spellcost" && Adjust != 0 && MagicColorOf(Node) != TMagicColor::None)
        Wizard.SpellCostAdjusts.push_back({Spell, MagicColorOf(Node), Adjust});
    else if (Node.Name == "spellusage" && Adjust != 0)
        Wizard.SpellUsageAdjusts.push_back({Spell, Adjust});
}

void ReadTrait(TWizard& Wizard, const TXmlNode& Node, const TSpellEntries& Spells)
{
    if (Node.Name == "magic") {
        ReadMagic(Wizard.Magic, Node);
    } else if (Node.Name == "abilities") {
        ReadAbility(Wizard, Node);
    } else if (Node.Name == "interface") {
        Wizard.IconAdd = AmountOf(Node, "iconadd");
        Wizard.TextAdd = AmountOf(Node, "textadd");
    } else if (Node.Name == "blocked") {
        Wizard.KeyCode = LowerCase(KeyOf(Node, "keycode"));
        Wizard.ShowCheat = LowerCase(KeyOf(Node, "showcheat"));
        Wizard.HumanCheat = LowerCase(KeyOf(Node, "humancheat"));
    } else if (const int Spell = Spells.IndexOfKey(Node.Text("name")); Spell >= 0) {
        ReadSpellTrait(Wizard, Node, Spell);
    }
}

TWizard ReadWizard(const TXmlNode& Node, const TGameMessages& Phrases, const TSpellEntries& Spells)
{
    TWizard Wizard;
    Wizard.Key = KeyOf(Node, "key");
    Wizard.Name = Phrases.GetText(Node.Text("name"));
    Wizard.Icon = Node.Integer("icon", -1);
    Wizard.Color = GemCellColor(MagicColorOf(Node));
    for (const TXmlNode& Child : Node.Children)
        ReadTrait(Wizard, Child, Spells);
    return Wizard;
}

} // namespace

bool TWizard::IsUnlocked(const TKeyCodes& KeyCodes) const
{
    return KeyCode.empty() || KeyCodes.HasKey(KeyCode);
}

bool TWizard::IsVisible(const TCheatCodes& CheatCodes) const
{
    return ShowCheat.empty() || CheatCodes.Contains(ShowCheat);
}

bool TWizard::IsHumanPlayable(const TCheatCodes& CheatCodes) const
{
    return HumanCheat.empty() || CheatCodes.Contains(HumanCheat);
}

bool TWizard::HasAbility(TWizardAbility Ability) const
{
    return Contains(Abilities, Ability);
}

bool TWizard::IsColoredGolem() const
{
    return LowerCase(Key).find("golem") != std::string::npos && !SameText(Key, "GolemWhite");
}

bool TWizard::IsVelunia() const
{
    return SameText(Key, "Velunia");
}

bool TWizards::LoadFromXml(TArchiveAccess& Access, std::string_view Link, const TGameMessages& Phrases,
                           const TSpellEntries& Spells)
{
    const auto Nodes = ReadDefinitions(Access, Link, "wizards", "wizard");
    if (!Nodes)
        return false;
    for (const TXmlNode& Node : *Nodes)
        Add(ReadWizard(Node, Phrases, Spells));
    return true;
}

int TWizards::IndexOfKey(std::string_view Key) const
{
    return IndexWhere(Items, [&](const TWizard& Wizard) { return SameText(Wizard.Key, Key); });
}

bool TWizards::IsCheatWord(std::string_view Word, const TKeyCodes& KeyCodes, const TCheatCodes& CheatCodes) const
{
    const auto FreesForHumans = [&](const TWizard& Wizard) {
        return Wizard.IsUnlocked(KeyCodes) && Wizard.IsVisible(CheatCodes) && SameText(Wizard.HumanCheat, Word);
    };
    return !Word.empty() && (IndexOfShowCheat(Word, KeyCodes) >= 0 || std::ranges::any_of(Items, FreesForHumans));
}

int TWizards::IndexOfShowCheat(std::string_view Word, const TKeyCodes& KeyCodes) const
{
    return IndexWhere(
        Items, [&](const TWizard& Wizard) { return Wizard.IsUnlocked(KeyCodes) && SameText(Wizard.ShowCheat, Word); });
}

} // namespace Game
