#include "Game/Core/Rules/RuleBook.h"

#include "Base/Lists.h"
#include "Base/Text.h"

namespace Game {

bool LoadRuleBook(TRuleBook& Book, TArchiveAccess& Archives, const TGameMessages& Phrases)
{
    if (!Book.Spells.LoadFromXml(Archives, "/wizards.data | spells.xml", Phrases) || Book.Spells.Count() == 0)
        return false;
    Book.Spells.Sort();
    return Book.Wizards.LoadFromXml(Archives, "/wizards.data | wizards.xml", Phrases, Book.Spells)
           && Book.Wizards.Count() > 0;
}

bool IsReservedWizard(const TRuleBook& Book, int WizardIndex)
{
    static constexpr std::string_view ReservedNames[] = {"Angelica", "Yasay", "Eve", "Mina", "Velunia"};
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    return Wizard && ContainsText(ReservedNames, Wizard->Name);
}

bool IsAvailableWizard(const TRuleBook& Book, int WizardIndex)
{
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    return Wizard && Wizard->IsUnlocked(Book.KeyCodes) && Wizard->IsVisible(Book.CheatCodes)
           && !IsReservedWizard(Book, WizardIndex);
}

std::vector<int> ShuffledWizardPool(const TRuleBook& Book, TRandom& Random)
{
    std::vector<int> Pool = Sequence(Book.Wizards.Count());
    Random.Shuffle(Pool);
    std::erase_if(Pool, [&](int Index) { return !IsAvailableWizard(Book, Index); });
    return Pool;
}

std::vector<int> HumanPlayableWizards(const TRuleBook& Book, std::vector<int> Pool)
{
    std::erase_if(Pool, [&](int Index) { return !Book.Wizards.GetWizard(Index)->IsHumanPlayable(Book.CheatCodes); });
    return Pool;
}

} // namespace Game
