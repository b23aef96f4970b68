#include "Game/Campaign/Rules/AILevels.h"

#include "Game/Campaign/Rules/Campaign.h"

namespace Game {
namespace {

/// A move level for each computer strength.
using TLevels = std::array<int, ComputerKindCount>;

constexpr TLevels EasyScenarioLevels{2, 7, 5};

/// These wizards have a way of playing that is their own.
constexpr std::pair<std::string_view, TLevels> SignatureLevels[] = {
    {"Selian", {2, 5, 5}}, {"Angelica", {7, 6, 10}}, {"Galdan", {4, 6, 10}},  {"Antrax", {2, 5, 8}},
    {"Ania", {7, 6, 10}},  {"Yasay", {4, 5, 8}},     {"Eve", {4, 8, 9}},      {"Rasor", {7, 6, 6}},
    {"Mina", {3, 5, 9}},   {"Nadia", {7, 6, 10}},    {"Velunia", {3, 8, 10}},
};

TIntProbList LevelChances(TControlKind Kind)
{
    switch (Kind) {
    case TControlKind::ComputerEasy: return {{{2, 0.25f}, {7, 1}, {4, 0.5f}}};
    case TControlKind::ComputerMedium: return {{{5, 1}, {6, 1}, {8, 1}}};
    default: return {{{9, 1}, {10, 1}}};
    }
}

int ComputerLevel(TCampaign& Campaign, const TMiniPlayer& Player)
{
    const int Strength = ComputerStrength(Player.ControlKind);
    if (Campaign.Map.IsEasyMode())
        return EasyScenarioLevels[Strength];

    if (const TWizard* Wizard = Campaign.WizardOf(Player))
        for (const auto& [Key, Levels] : SignatureLevels)
            if (SameText(Key, Wizard->Key))
                return Levels[Strength];

    return LevelChances(Player.ControlKind).Pick(Campaign.Random);
}

} // namespace

void AssignAILevels(TCampaign& Campaign)
{
    for (TMiniPlayer& Player : Campaign.Players) {
        if (Player.IsHuman()) {
            Player.AILevel = HumanLevel;
            Player.InputDevice = static_cast<TInputDevice>(Player.ControlKind);
        } else {
            Player.AILevel = ComputerLevel(Campaign, Player);
        }
    }
}

} // namespace Game
