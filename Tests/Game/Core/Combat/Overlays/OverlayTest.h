#pragma once

#include "Support/Game/GameHarness.h"
#include "Support/Game/SampleBoard.h"

#include <gmock/gmock.h>

namespace Game {

/// A quick combat on a plain board, in which the human of slot 0 moves first.
class TOverlayTest : public testing::Test, public TGameHarness {
protected:
    void StartCombat(TPoint Size = {30, 24})
    {
        TCombatMap Map = SampleBoard(Size, {{2, 2}, {Size.X - 3, 2}, Size - TPoint{3, 3}});
        Map.Name = "Proving Ground";
        SkipTutorial();
        StartQuickPlay(Map);
        for (TGamePlayer& Player : Combat().Players.Active())
            Player.AILevel = std::min(Player.AILevel, 3);
    }

    /// Waits until the picker is open and all its icons are there.
    void Await(TPickerMenu& Picker)
    {
        Tick(2);
        ASSERT_TRUE(TickUntil([&] { return !Picker.Icons().empty() && !Picker.IsInTransition(); }));
        // An icon that had to fade out before it could return is made one frame later.
        Tick();
        ASSERT_TRUE(TickUntil([&] { return !Picker.IsInTransition(); }));
    }

    /// The human knows just these spells, and holds as many gems of every colour.
    void GiveMagic(std::vector<int> Spells, int Gems)
    {
        Human().Magic.KnownSpells.clear();
        for (const int Spell : Spells)
            Human().Magic.Learn(Spell);
        for (const TMagicColor Color : MagicColors) {
            Human().Magic.SetCapacity(Color, Gems + 1);
            Human().Magic.SetAmount(Color, Gems);
        }
    }

    static TPickerIcon& IconOf(TPickerMenu& Picker, TPickerAction Action, int Spell = -1)
    {
        for (TPickerIcon* Icon : Picker.Icons())
            if (Icon->Item.Action == Action && Icon->Item.SpellIndex == Spell)
                return *Icon;
        throw std::runtime_error("The picker has no such icon.");
    }

    void PointAt(const TFadingIcon& Icon)
    {
        FollowWithMouse([&] { return Icon.Position; });
    }

    void ClickOn(const TFadingIcon& Icon)
    {
        PointAt(Icon);
        Click(Icon.Position);
    }

    TCombat& Combat() { return Game().Combat; }
    TGamePlayer& Human() { return Combat().Players[0]; }
    int SpellOf(std::string_view Key) { return Game().Book.Spells.IndexOfKey(Key); }
};

} // namespace Game
