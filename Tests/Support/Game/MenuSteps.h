#pragma once

#include "Game/Campaign/Menus/Wizards/WizardMenuScripts.h"
#include "Support/Game/GameHarness.h"

#include <typeinfo>

// What a player does in the menus, by clicks and keys alone. Each step first waits for what it needs,
// and throws when that does not come.

namespace Game {

/// Ticks until the menu has fully faded in an icon of the class that passes the test.
template <typename T>
T& AwaitIcon(TGameHarness& Harness, TMenuScreen& Menu, auto Test)
{
    constexpr int Patience = 3000;
    const auto IsWanted = [&](const T& Icon) { return Icon.Alpha >= 1 && Test(Icon); };
    for (int Ticks = 0; Ticks < Patience; ++Ticks) {
        // Icons are made, replaced and placed as the menu is drawn.
        Harness.Game().RenderFrame();
        if (T* Icon = FindOpenIcon<T>(Menu.Icons(), IsWanted); Icon && Menu.IsFullyShown())
            return *Icon;
        Harness.Tick();
    }
    throw std::runtime_error(std::string("The menu does not show the wanted ") + typeid(T).name());
}

template <typename T>
T& AwaitIcon(TGameHarness& Harness, TMenuScreen& Menu)
{
    return AwaitIcon<T>(Harness, Menu, [](const T&) { return true; });
}

template <typename T>
void ClickIcon(TGameHarness& Harness, TMenuScreen& Menu, auto... Test)
{
    Harness.Click(AwaitIcon<T>(Harness, Menu, Test...).Position);
}

void ClickHexButton(TGameHarness& Harness, TMenuScreen& Menu, TMenuSymbol Kind);

/// Ticks until the menu has faded out after a click, and done what that asked for.
void AwaitLeaving(TGameHarness& Harness, TMenuScreen& Menu);

/// The text of the menu's hint band with the cursor at that place; empty when there is none.
std::string HintAt(TGameHarness& Harness, TMenuScreen& Menu, TVec2 Position);

/// Clicks the logo away if that is still shown. Returns once the entry's action has run.
void ChooseMainMenuEntry(TGameHarness& Harness, TMainMenuEntry Entry);

/// Gives the scanner, which runs in real time, the time to list so many scenarios.
void AwaitScenarios(TGameHarness& Harness, int Count);

/// On the scenario screen's present page. Returns on the screen that follows.
void ChooseScenario(TGameHarness& Harness, std::string_view Title);

// On the wizard screen.
void SelectPlayer(TGameHarness& Harness, int Player);
void ChooseTeam(TGameHarness& Harness, int Team);
void ChooseControl(TGameHarness& Harness, TControlKind Kind);

/// Returns on the story screen or on the world map.
void ClickStart(TGameHarness& Harness);

/// In the save or the load menu, whichever is shown.
void ClickSlot(TGameHarness& Harness, int Slot);

// These start in the main menu. Typing adds to the title that the slot has.
void SaveInSlot(TGameHarness& Harness, int Slot, std::string_view Typed);
void LoadFromSlot(TGameHarness& Harness, int Slot);

} // namespace Game
