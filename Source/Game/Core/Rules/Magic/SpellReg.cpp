#include "Game/Core/Rules/Magic/SpellReg.h"

#include "Base/Lists.h"
#include "Base/Text.h"
#include "Game/Core/Rules/DefinitionFile.h"
#include "Shared/Text/GameMsgs.h"

namespace Game {
namespace {

TSpellClass ClassOf(std::string_view Type)
{
    if (SameText(Type, "uncommon"))
        return TSpellClass::Uncommon;
    return SameText(Type, "rare") ? TSpellClass::Rare : TSpellClass::Common;
}

TSpellEntry ReadSpell(const TXmlNode& Node, const TGameMessages& Phrases)
{
    TSpellEntry Spell;
    Spell.Key = KeyOf(Node, "name");
    Spell.Text = Phrases.GetText(Node.Text("text"));
    Spell.Desc = Phrases.GetText(Node.Text("desc"));
    Spell.Icon = Node.Integer("icon", -1);
    for (const TXmlNode& Child : Node.Children) {
        if (Child.Name == "cost" && MagicColorOf(Child) != TMagicColor::None)
            Spell.Cost[MagicColorOf(Child)] += std::max(AmountOf(Child, "gems"), 0);
        else if (Child.Name == "class")
            Spell.Class = ClassOf(Child.Text("type"));
        else if (Child.Name == "locked")
            Spell.UseCode = KeyOf(Child, "usecode");
    }
    return Spell;
}

bool SortsBefore(const TSpellEntry& A, const TSpellEntry& B)
{
    const auto Rank = [](const TSpellEntry& Spell) {
        return std::tuple(Spell.IsMultiColor(), Spell.FirstCostColor(), Spell.GetCost(Spell.FirstCostColor()));
    };
    return Rank(A) != Rank(B) ? Rank(A) < Rank(B) : CompareText(A.Text, B.Text) < 0;
}

/// Written out because the places of spells that compare equal end up in saved games, and must not
/// change with the standard library.
void QuickSort(std::span<TSpellEntry> Spells)
{
    if (Spells.size() < 2)
        return;
    const TSpellEntry& Pivot = Spells.front();
    std::size_t Left = 1;
    std::size_t Right = Spells.size() - 1;
    while (Left <= Right) {
        while (Left < Spells.size() && SortsBefore(Spells[Left], Pivot))
            ++Left;
        while (Right > 0 && !SortsBefore(Spells[Right], Pivot))
            --Right;
        if (Left < Right)
            std::swap(Spells[Left], Spells[Right]);
    }
    if (Right > 0)
        std::swap(Spells.front(), Spells[Right]);
    QuickSort(Spells.first(Right));
    QuickSort(Spells.subspan(Right + 1));
}

} // namespace

int TSpellEntry::GetTotalCost() const
{
    int Total = 0;
    for (const TMagicColor Color : MagicColors)
        Total += std::max(Cost[Color], 0);
    return Total;
}

bool TSpellEntry::IsMultiColor() const
{
    return CountWhere(MagicColors, [&](TMagicColor Color) { return Cost[Color] > 0; }) > 1;
}

TMagicColor TSpellEntry::FirstCostColor() const
{
    return static_cast<TMagicColor>(IndexWhere(MagicColors, [&](TMagicColor Color) { return Cost[Color] > 0; }));
}

bool TSpellEntries::LoadFromXml(TArchiveAccess& Access, std::string_view Link, const TGameMessages& Phrases)
{
    const auto Nodes = ReadDefinitions(Access, Link, "spells", "spell");
    if (!Nodes)
        return false;
    for (const TXmlNode& Node : *Nodes)
        Add(ReadSpell(Node, Phrases));
    return true;
}

void TSpellEntries::Sort()
{
    QuickSort(Items);
}

int TSpellEntries::IndexOfKey(std::string_view Key) const
{
    return IndexWhere(Items, [&](const TSpellEntry& Spell) { return SameText(Spell.Key, Key); });
}

} // namespace Game
