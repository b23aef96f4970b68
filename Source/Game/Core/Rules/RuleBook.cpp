#include "Game/Core/Rules/RuleBook.h"

#include "Base/Lists.h"
#include "Base/Text.h"

namespace Game {

bool IsReservedWizard(const TRuleBook& Book, int WizardIndex)
{
    static constexpr std::string_view ReservedNames[] = {"Angelica", "Yasay", "Eve", "Mina", "Velunia"};
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    return Wizard && ContainsText(ReservedNames, Wizard->Name);
}

std::vector<int> ShuffledWizardPool(const TRuleBook& Book, TRandom& Random)
{
    std::vector<int> Pool = Sequence(Book.Wizards.Count());
    Random.Shuffle(Pool);
    std::erase_if(Pool, [&](int Index) {
        const TWizard& Wizard = *Book.Wizards.GetWizard(Index);
        return !Wizard.IsUnlocked(Book.KeyCodes) || !Wizard.IsVisible(Book.CheatCodes) || IsReservedWizard(Book, Index);
    });
    return Pool;
}

std::vector<int> HumanPlayableWizards(const TRuleBook& Book, std::vector<int> Pool)
{
    std::erase_if(Pool, [&](int Index) { return !Book.Wizards.GetWizard(Index)->IsHumanPlayable(Book.CheatCodes); });
    return Pool;
}

} // namespace Game
