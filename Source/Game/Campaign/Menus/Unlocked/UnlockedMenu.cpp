#include "Game/Campaign/Menus/Unlocked/UnlockedMenu.h"

#include "Base/Text.h"
#include "Game/Campaign/Menus/Icons/Placement.h"
#include "Game/Campaign/Menus/Icons/ScenarioHexagon.h"
#include "Game/Campaign/Menus/Icons/SpellHexagon.h"
#include "Game/Campaign/Rules/Campaign.h"

namespace Game {

namespace {

constexpr int DeafTicks = 2 * TicksPerSecond;
constexpr int TimeLimit = 40 * TicksPerSecond;

constexpr THeading Title{"NewItemsAvail", &TGameFonts::ErasBd25, {0xFFEBFF93, 0xFF67C757}, {{0.5, 0.075}}};
constexpr THeading SpellsHeading{"NewSpellsUnlocked", &TGameFonts::ErasBk18, {0xFFE8F7FF, 0xFFA8C2E9}, {{0.5, 0.15}}};
constexpr THeading WizardsHeading{"NewWizardAppear", &TGameFonts::ErasBk18, {0xFFFFE78C, 0xFFFFBC44}, {{0.5, 0.4}}};
constexpr THeading ScenariosHeading{"NewMapsUnlocked", &TGameFonts::ErasBk18, {0xFFDEFFAE, 0xFF1BE582}, {{0.5, 0.65}}};
constexpr THeading Prompt{"PressAnyToContinue", &TGameFonts::ErasBk15, {0xFFE6EDF1, 0xFFBACAD7}, {{0.5, 1}, {0, -12}}};

class TUnlockedMinimapIcon : public TScenarioHexagon {
public:
    using TScenarioHexagon::TScenarioHexagon;

    TPath Path;
};

using TUnlockedSpellIcon = TSpellHexagon;
using TUnlockedWizardIcon = TPictureHexagon;

TColor SpellColor(const TSpellEntry& Spell)
{
    const auto CostOf = [&Spell](TMagicColor Color) { return Spell.GetCost(Color); };
    const TMagicColor Dearest = std::ranges::max(MagicColors, {}, CostOf);
    if (CostOf(Dearest) <= 0)
        return FreeSpellColor;
    if (std::ranges::count(MagicColors, CostOf(Dearest), CostOf) > 1)
        return 0xFFC6A78B;
    return MixColors(TerritoryColor(GemCellColor(Dearest)), FreeSpellColor, 64);
}

/// Adds an icon at the end of its row; the first one brings the row's heading.
template <typename TIcon, typename... TArguments>
void AddToRow(TScriptObject& Root, const THeading& Heading, TArguments&&... Arguments)
{
    const int Column = CountOf(Root.ChildrenOf<TIcon>());
    if (Column == 0)
        Root.Add<THeadingIcon>(Heading);
    AddIcon<TIcon>(Root, Column, Round(7.5 * (Column + 1)), std::forward<TArguments>(Arguments)...);
}

} // namespace

TUnlockedMenu::TUnlockedMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TMinimapFiles& OwnScenarios,
                             TMinimapListBrowser& OwnBrowser)
    : TMenuScreen(OwnEngine, ModeUnlocked, Layer::UnlockedItems), Campaign(OwnCampaign), Scenarios(OwnScenarios),
      Browser(OwnBrowser)
{
    On(Events.EventProcess, Priority::Normal, &TUnlockedMenu::CountTick);
    On(Events.EventKeyDown, Priority::Normal, &TUnlockedMenu::KeyDownEvent);
    On(Events.EventMouseDown, Priority::Normal, &TUnlockedMenu::MouseDownEvent);
}

void TUnlockedMenu::DrawBackdrop()
{
    Canvas.Draw(Engine.Images.Unlocked, 0, TQuad::Around(Frame.Centre(), 400 * Frame.PictureScale()),
                Faded(White, Fade.Fade.Eased() / 4));
}

void TUnlockedMenu::CountTick()
{
    if (++Ticks >= TimeLimit)
        Fade.Close();
}

void TUnlockedMenu::Leave()
{
    Ticks = 0;
    Browser.SetScenarioBrowsing(false);
    Frame.GameMode = ModeMainMenu;
}

void TUnlockedMenu::Dismiss()
{
    if (Ticks < DeafTicks)
        return;
    Engine.Play(Cue::Dismiss);
    Fade.Close();
}

bool TUnlockedMenu::IsNewCode(std::string_view Code) const
{
    return SameText(Code, Campaign.Manager.PendingKeyCode);
}

void TUnlockedMenu::Build()
{
    Browser.SetScenarioBrowsing(true);
    Root.Add<THeadingIcon>(Title);
    AddIcon<THeadingIcon>(Root, 0, TicksPerSecond, Prompt);
    AddSpells();
    AddWizards();
}

void TUnlockedMenu::AddSpells()
{
    const TSpellEntries& Spells = Campaign.Book.Spells;
    for (int Index = 0; Index < Spells.Count(); ++Index)
        if (const TSpellEntry& Spell = *Spells.GetSpell(Index); IsNewCode(Spell.UseCode))
            AddToRow<TUnlockedSpellIcon>(Root, SpellsHeading, Index, Spell.Icon, SpellColor(Spell), true);
}

void TUnlockedMenu::AddWizards()
{
    const TWizards& Wizards = Campaign.Book.Wizards;
    for (int Index = 0; Index < Wizards.Count(); ++Index)
        if (const TWizard& Wizard = *Wizards.GetWizard(Index); IsNewCode(Wizard.KeyCode))
            AddToRow<TUnlockedWizardIcon>(Root, WizardsHeading, HexLookFor(TIconUse::Display, 0xFFABFF44, Index),
                                          Engine.Images.MiniPlayers, Wizard.Icon);
}

void TUnlockedMenu::AddScenarios()
{
    const int Room = Floor(0.8f * Frame.Width() / TScenarioHexagon::FullSize);
    int Added = 0;
    for (int ListIndex = -1; const TMinimapFile& Scenario : Scenarios.UpdateAndSort(Engine.KeyCodes)) {
        ++ListIndex;
        const std::vector<TUnlockedMinimapIcon*> Shown = Root.ChildrenOf<TUnlockedMinimapIcon>();
        if (!IsNewCode(Scenario.PlayCode) || CountOf(Shown) >= Room
            || std::ranges::count(Shown, Scenario.Path, &TUnlockedMinimapIcon::Path) > 0)
            continue;
        if (Shown.empty())
            Root.Add<THeadingIcon>(ScenariosHeading);
        auto& Icon = AddIcon<TUnlockedMinimapIcon>(Root, 1000 * ListIndex + Engine.Random(1000), 4 * Added++);
        Icon.Path = Scenario.Path;
        Icon.Banner = Scenario.Banner;
    }
}

void TUnlockedMenu::Arrange()
{
    AddScenarios();
    PlaceHeadings(Root);

    const auto Below = [this](const THeading& Heading, int Pixels) {
        return Heading.Anchor.On(Frame) + TPoint{0, Pixels};
    };
    const auto HexagonLink = [](const THexButton&) { return TVec2(60, 0); };
    ChainIcons<TUnlockedSpellIcon>(Root, Below(SpellsHeading, 55), HexagonLink);
    ChainIcons<TUnlockedWizardIcon>(Root, Below(WizardsHeading, 55), HexagonLink);
    ChainIcons<TUnlockedMinimapIcon>(Root, Below(ScenariosHeading, 88),
                                     [](const TScenarioHexagon& Icon) { return TVec2(112 * Icon.Scale(), 0); });
}

} // namespace Game
