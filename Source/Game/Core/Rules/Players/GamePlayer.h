#pragma once

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/Players/PlayerMagic.h"
#include "Game/Core/Rules/Players/PlayerUsage.h"

namespace Game {

class TWizards;

enum class TInputDevice : std::uint8_t { Mouse, Keyboard, Keypad };

constexpr int HumanLevel = 0;
constexpr int HighestAILevel = 10;
constexpr int NoTeam = -1;

/// The move gain of a colour that may not be chosen.
constexpr int Unavailable = -1;

struct TPlayerFlags {
    bool Guardian = false; ///< Never wins.
    bool Winner = false;
    bool FreeRefill = false; ///< Rolls for a free gem every turn, with a raised chance.
    bool HoldsKey = false;   ///< Its floods pass locks.
};

/// One of the twelve places in a combat, and whoever fills it.
class TGamePlayer {
public:
    TGamePlayer() { ClearMoveGains(); }

    bool IsHuman() const { return AILevel == HumanLevel; }
    bool IsKeyboardHuman() const { return IsHuman() && InputDevice != TInputDevice::Mouse; }
    bool IsColoredGolem(const TWizards& Wizards) const;
    bool IsVeluniaWizard(const TWizards& Wizards) const;

    /// How many free cells a move in that colour would join, or `Unavailable`.
    int GetMoveGain(TCellColor Color) const { return IsCellColor(Color) ? MoveGains[Color] : Unavailable; }

    /// The first colour with the largest gain; `NoColor` when none is available.
    TCellColor GetBestGainColor() const;

    /// The colours whose gain passes the test, in ascending order.
    std::vector<TCellColor> ColorsWithGain(auto Test) const
    {
        std::vector<TCellColor> Colors;
        for (TCellColor Color = 0; Color < CellColorCount; ++Color)
            if (Test(MoveGains[Color]))
                Colors.push_back(Color);
        return Colors;
    }

    /// At most one colour gains anything.
    bool HasSingleOption() const;

    void ClearMoveGains() { MoveGains.fill(Unavailable); }
    void EnableColor(TCellColor Color);
    void DisableColor(TCellColor Color);
    void ClearFrontiers();

    /// Counts the free cell towards a move in its colour.
    void AddToFrontier(TCellColor Color, TPoint Pos);

    /// Every cell that some move would join.
    TCellList WholeFrontier() const;

    bool HasContact(int Other) const { return Other >= 0 && Other < SlotCount && Contacts[Other]; }

    void ResetTurnGain();
    void CloseTurnGain();

    // Who plays here.
    int Slot = NoSlot;
    bool Active = false;
    std::string Name = "Unnamed";
    int AILevel = HumanLevel;
    TInputDevice InputDevice = TInputDevice::Mouse;
    int WizardIndex = -1;
    int Team = NoTeam;
    TPoint Origin = NoPoint;
    TPlayerFlags Flags;
    TPlayerMagic Magic;
    TPlayerUsage Usage;
    int MiniPlayerIndex = -1;
    int GuardianStrength = 0;
    int PickerRingPosition = 4;

    // What it holds, as of the last `TGameMap::UpdatePlayerAreas`.
    int Area = 0;
    bool Merged = false; ///< Its area has run together with another's.
    TSlotSet Contacts;
    TCellList Border;                                ///< Its cells that touch another colour.
    std::array<TCellList, CellColorCount> Frontiers; ///< The free cells that each colour would join.
    std::array<int, CellColorCount> MoveGains;

    int LastGain = 0;
    int TeamScore = 0; ///< Filled in when the combat ends.

private:
    std::optional<int> AreaAtLastTurnEnd;
};

} // namespace Game
