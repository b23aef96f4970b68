#include "Game/Campaign/Rules/Guardians.h"

#include "Base/Lists.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Shared/Text/GameMsgs.h"

namespace Game {
namespace {

constexpr int MaxGuardianStrength = 4;

/// What an easier scenario takes from a guardian's might, and a harder one adds.
constexpr int ScenarioMight = 2;

/// In this scenario the regions without land colours are held by its mistress in person.
constexpr std::string_view MistressScenario = "Pyramid";
constexpr std::string_view MistressKey = "Velunia";

struct TGuardianKind {
    std::string_view Key;
    std::array<int, MaxGuardianStrength + 1> AILevels; ///< By strength.
};

/// Without a colour, then by magic colour.
constexpr TGuardianKind GuardianKinds[] = {
    {PlainGuardianKey, {1, 2, 7, 6, 10}}, {"GolemYellow", {4, 4, 6, 6, 10}}, {"GolemBlue", {2, 2, 5, 5, 8}},
    {"GolemRed", {2, 2, 3, 3, 5}},        {"GolemPurple", {3, 3, 8, 8, 9}},  {"GolemGreen", {7, 7, 8, 8, 9}},
};

TMagicColor RandomLandColor(const TRegion& Region, TRandom& Random)
{
    std::vector<TMagicColor> Colors;
    for (const TMagicColor Color : MagicColors)
        if (Region.HasLandColor(Color))
            Colors.push_back(Color);
    return Colors.empty() ? TMagicColor::None : Random.Pick(Colors);
}

/// The figure from which a guardian's magic, level and luck follow. It may be negative.
int GuardianMight(const TCampaign& Campaign, int WizardCount, int Bonus)
{
    int Might = Bonus + std::clamp(WizardCount - 1, 0, 2);

    const int Goal = Campaign.Map.TriumphsToWin;
    for (const int Milestone : {Goal / 3, 2 * Goal / 3, Goal, Goal + 2})
        if (Campaign.Manager.CampaignRound >= Milestone)
            ++Might;

    if (Campaign.Map.IsEasyMode())
        Might -= ScenarioMight;
    if (Campaign.Map.IsHardMode())
        Might += ScenarioMight;
    return Might;
}

void ArmGolem(TCombat& Combat, TGamePlayer& Guardian, TMagicColor Color, int MagicLevel)
{
    Guardian.Magic.SetCapacity(Color, MagicLevel);
    Guardian.Magic.SetAmount(Color, MagicLevel - Combat.Random(2));
    GrantAllSpells(Combat, Guardian.Slot);
}

void SummonMistress(TCombat& Combat, TGamePlayer& Guardian, int MagicLevel)
{
    const int Index = Combat.Book.Wizards.IndexOfKey(MistressKey);
    const TWizard* Mistress = Combat.Book.Wizards.GetWizard(Index);
    if (!Mistress)
        return;

    Guardian.Name = Mistress->Name;
    Guardian.WizardIndex = Index;
    Guardian.Magic.Assign(Mistress->Magic);
    for (int Capacity = Guardian.Magic.GetTotalCapacity(); Capacity < MagicLevel + 2; ++Capacity)
        TCounterSpell(Combat).GrantCapacity(Guardian.Slot);
    GrantAllSpells(Combat, Guardian.Slot);
}

/// `NoTeam` when all are taken.
int RandomUnusedTeam(TCombat& Combat)
{
    std::vector<int> Teams = Sequence(TeamCount);
    for (const TGamePlayer& Player : Combat.Players.Active())
        std::erase(Teams, Player.Team);
    return Teams.empty() ? NoTeam : Combat.Random.Pick(Teams);
}

} // namespace

void AddGuardian(TCampaign& Campaign, const TRegion& Region, int WizardCount, int Bonus)
{
    TCombat& Combat = Campaign.Combat;
    const TPoint Origin = Combat.Origins.PickOrigin(true);
    if (Origin == NoPoint || WizardCount >= SlotCount)
        return;

    const float Difficulty = Campaign.Manager.Difficulty;
    const int Might = GuardianMight(Campaign, WizardCount, Bonus);
    const int MagicLevel = Round(std::max(Might, 0) * (Difficulty * 0.5 + 0.5)) + 1;
    const TMagicColor Color = RandomLandColor(Region, Campaign.Random);
    const TGuardianKind& Kind = GuardianKinds[1 + static_cast<int>(Color)];

    TGamePlayer& Guardian = Combat.Players[WizardCount];
    Guardian.Active = true;
    Guardian.Usage.Reset();
    Guardian.Origin = Origin;
    Guardian.Name = Campaign.Phrases.GetText("Golem");
    Guardian.WizardIndex = Campaign.Book.Wizards.IndexOfKey(Kind.Key);
    Guardian.Flags.Guardian = true;
    Guardian.Flags.FreeRefill = (Difficulty > 0.8f && Might >= 2) || (Difficulty > 0.6f && Might > 3);
    Guardian.GuardianStrength = std::clamp(Round((Difficulty * 0.75 + 0.25) * Might), 0, MaxGuardianStrength);
    Guardian.AILevel = Kind.AILevels[Guardian.GuardianStrength];

    if (Color != TMagicColor::None)
        ArmGolem(Combat, Guardian, Color, MagicLevel);
    else if (SameText(Campaign.Map.Title, MistressScenario))
        SummonMistress(Combat, Guardian, MagicLevel);
}

void PickGuardianAlly(TCampaign& Campaign)
{
    TCombat& Combat = Campaign.Combat;
    const auto Guardian =
        std::ranges::find_if(Combat.Players, [](const TGamePlayer& Player) { return Player.Flags.Guardian; });
    if (Guardian == Combat.Players.end())
        return;

    std::vector<TGamePlayer*> Candidates;
    for (TGamePlayer& Player : Combat.Players.Active()) {
        const bool Kin = Player.WizardIndex == Guardian->WizardIndex && Player.IsColoredGolem(Campaign.Book.Wizards);
        if (!Player.Flags.Guardian && (Kin || Campaign.GetMiniPlayerItem(Player.MiniPlayerIndex) == ItemGuardianAlly))
            Candidates.push_back(&Player);
    }
    if (Candidates.empty())
        return;

    TGamePlayer& Ally = *Campaign.Random.Pick(Candidates);
    if (Ally.Team == NoTeam)
        Ally.Team = RandomUnusedTeam(Combat);
    Guardian->Team = Ally.Team;
}

} // namespace Game
