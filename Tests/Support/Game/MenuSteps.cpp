#include "Support/Game/MenuSteps.h"

#include "Game/Core/Engine/Icons/HintBand.h"

namespace Game {

namespace {

void AwaitListed(TGameHarness& Harness, const std::function<bool(const std::vector<TMinimapFile>&)>& IsEnough)
{
    // The game starts the scanner with its first tick.
    Harness.Tick();
    if (!Harness.AwaitScanner(
            [&] { return IsEnough(Harness.Game().ScenarioList.UpdateAndSort(Harness.Engine().KeyCodes)); }))
        throw std::runtime_error("The scanner does not list the wanted scenarios.");
}

} // namespace

void ClickHexButton(TGameHarness& Harness, TMenuScreen& Menu, TMenuSymbol Kind)
{
    ClickIcon<TMenuHexButton>(Harness, Menu, [Kind](const auto& Button) { return Button.Kind == Kind; });
}

void AwaitLeaving(TGameHarness& Harness, TMenuScreen& Menu)
{
    if (!Harness.TickUntil([&] { return Menu.Icons().IsEmpty(); }, 100))
        throw std::runtime_error("The menu stays open.");
}

std::string HintAt(TGameHarness& Harness, TMenuScreen& Menu, TVec2 Position)
{
    Harness.MoveMouse(Position);
    Harness.Tick();
    const THintIcon* Hint = FindOpenIcon<THintIcon>(Menu.Icons());
    return Hint ? Hint->Text : std::string();
}

void ChooseMainMenuEntry(TGameHarness& Harness, TMainMenuEntry Entry)
{
    if (Harness.Frame().GameMode == ModeLogo)
        Harness.Click({});
    TMenuScreen& Menu = Harness.Game().MainMenu;
    ClickIcon<TMainMenuButtonIcon>(Harness, Menu, [Entry](const auto& Button) { return Button.Entry == Entry; });
    AwaitLeaving(Harness, Menu);
}

void AwaitScenarios(TGameHarness& Harness, int Count)
{
    AwaitListed(Harness, [Count](const auto& Files) { return CountOf(Files) == Count; });
}

void ChooseScenario(TGameHarness& Harness, std::string_view Title)
{
    AwaitListed(Harness,
                [Title](const auto& Files) { return std::ranges::count(Files, Title, &TMinimapFile::Title) > 0; });
    TMenuScreen& Menu = Harness.Game().MinimapMenu;
    ClickIcon<TSelectMinimapIcon>(Harness, Menu, [Title](const auto& Icon) { return Icon.Scenario().Title == Title; });
    AwaitLeaving(Harness, Menu);
}

void SelectPlayer(TGameHarness& Harness, int Player)
{
    ClickIcon<TPlayerIcon>(Harness, Harness.Game().WizardMenu,
                           [Player](const auto& Icon) { return Icon.Player == Player; });
}

void ChooseTeam(TGameHarness& Harness, int Team)
{
    ClickIcon<TTeamIcon>(Harness, Harness.Game().WizardMenu, [Team](const auto& Icon) { return Icon.Team == Team; });
}

void ChooseControl(TGameHarness& Harness, TControlKind Kind)
{
    ClickIcon<TControlIcon>(Harness, Harness.Game().WizardMenu, [Kind](const auto& Icon) { return Icon.Kind == Kind; });
}

void ClickStart(TGameHarness& Harness)
{
    ClickIcon<TMenuButtonIcon>(Harness, Harness.Game().WizardMenu);
    AwaitLeaving(Harness, Harness.Game().WizardMenu);
}

void ClickSlot(TGameHarness& Harness, int Slot)
{
    TGame& Running = Harness.Game();
    TMenuScreen& Menu = Harness.Frame().GameMode == ModeSaveGame ? static_cast<TMenuScreen&>(Running.SaveGameMenu)
                                                                 : Running.LoadGameMenu;
    ClickIcon<TSlotIcon>(Harness, Menu, [Slot](const auto& Row) { return Row.Slot == Slot; });
    Harness.Tick(2);
}

void SaveInSlot(TGameHarness& Harness, int Slot, std::string_view Typed)
{
    ChooseMainMenuEntry(Harness, TMainMenuEntry::Save);
    ClickSlot(Harness, Slot);
    Harness.Type(Typed);
    Harness.PressKey(Key::Enter);
    AwaitLeaving(Harness, Harness.Game().SaveGameMenu);
}

void LoadFromSlot(TGameHarness& Harness, int Slot)
{
    ChooseMainMenuEntry(Harness, TMainMenuEntry::Load);
    ClickSlot(Harness, Slot);
    ClickHexButton(Harness, Harness.Game().LoadGameMenu, TMenuSymbol::Load);
    AwaitLeaving(Harness, Harness.Game().LoadGameMenu);
}

} // namespace Game
