#include "Game/Core/Rules/Players/GamePlayers.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Board/PlayerColors.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Computer/EnemyCasting.h"
#include "Game/Core/Rules/Computer/PlayerMoves.h"
#include "Shared/Hex/HexGeometry.h"

namespace Game {

TGamePlayers::TGamePlayers(TCombat& Owner) : Combat(Owner)
{
    Reset();
}

void TGamePlayers::Reset()
{
    for (int Slot = 0; Slot < SlotCount; ++Slot) {
        Slots[Slot] = {};
        Slots[Slot].Slot = Slot;
    }
    Current = 0;
    ExtraTurns = 0;
}

int TGamePlayers::CountActive() const
{
    return CountWhere(Slots, [](const TGamePlayer& Player) { return Player.Active; });
}

TCellColor TGamePlayers::GetOriginColor(int Slot) const
{
    const TGamePlayer* Player = GetPlayer(Slot);
    const TBoardCell* Origin = Player && Player->Active ? Combat.Map.GetPresentCell(Player->Origin) : nullptr;
    return Origin ? Origin->Color : NoColor;
}

bool TGamePlayers::IsOriginCell(TPoint Pos) const
{
    return Pos != NoPoint && std::ranges::any_of(Active(), [&](const TGamePlayer& Each) { return Each.Origin == Pos; });
}

int TGamePlayers::GetTeamScore(int Slot) const
{
    int Score = 0;
    for (const TGamePlayer& Player : Active())
        if (IsSameSide(Player.Slot, Slot))
            Score += Player.Area;
    return Score;
}

bool TGamePlayers::IsSameSide(int A, int B) const
{
    return GetPlayer(A) && GetPlayer(B) && (A == B || (Slots[A].Team != NoTeam && Slots[A].Team == Slots[B].Team));
}

int TGamePlayers::NearestOrigin(TPoint Pos, TSlotSet Among) const
{
    constexpr THexView Board{CombatLayout};
    int Nearest = NoSlot;
    float Shortest = std::numeric_limits<float>::max();
    for (const TGamePlayer& Player : Active()) {
        if (!Among[Player.Slot] || Player.Origin == NoPoint)
            continue;
        const float Way = Distance(Board.CellToScreen(Pos), Board.CellToScreen(Player.Origin));
        if (Way < Shortest) {
            Shortest = Way;
            Nearest = Player.Slot;
        }
    }
    return Nearest;
}

bool TGamePlayers::HasNoKeyboardHuman() const
{
    return std::ranges::none_of(Active(), &TGamePlayer::IsKeyboardHuman);
}

bool TGamePlayers::HasHumanPlayer() const
{
    return std::ranges::any_of(Active(), &TGamePlayer::IsHuman);
}

bool TGamePlayers::HasMoveOption()
{
    Combat.Map.UpdatePlayerAreas();
    return GetCurrentPlayer().GetBestGainColor() != NoColor;
}

bool TGamePlayers::ChooseColor(TCellColor Color)
{
    const TCellColor OwnColor = GetOriginColor(Current);
    if (OwnColor == NoColor || OwnColor == Color || GetCurrentPlayer().GetMoveGain(Color) == Unavailable)
        return false;
    TPlayerMoves(Combat).Move(Color);
    EndTurn();
    TPlayerColors(Combat).ClearFrontierHighlight();
    return true;
}

bool TGamePlayers::IsCurrentDazed() const
{
    return (Combat.Enchantments.HasKindAgainst(TEnchantmentKind::Lobotomy, Current) || Combat.Flags.StupefiedTurn)
           && !Combat.Enchantments.IsCurrentTranquil();
}

bool TGamePlayers::RunAITurn()
{
    const TGamePlayer& Player = GetCurrentPlayer();
    if (!Player.Active || Player.GetBestGainColor() == NoColor)
        return false;
    if (Combat.ExtremeAI.IsSearching())
        return true;
    Combat.Map.UpdatePlayerAreas();

    const bool Dazed = IsCurrentDazed();
    const bool Forced = Player.HasSingleOption() || (Player.IsHuman() && Combat.Manager.SkipMode);
    if (!Dazed && !Forced && Player.WizardIndex >= 0 && !std::exchange(Combat.Flags.SpellCastThisTurn, true)) {
        TEnemyCaster(Combat).TryCastSpell();
        return true;
    }

    const TMoveResult Result = Dazed ? TPlayerMoves(Combat).MoveDumb() : TPlayerMoves(Combat).MoveByLevel(Forced);
    if (Result == TMoveResult::Moved)
        EndTurn();
    return Result != TMoveResult::NoMove;
}

void TGamePlayers::EndTurn()
{
    TGamePlayer& Player = GetCurrentPlayer();
    Player.CloseTurnGain();
    if (Player.LastGain > 0) {
        Player.Usage.TotalCellsGained += Player.LastGain;
        ++Player.Usage.TurnsWithGain;
    }
    Combat.Map.TurnEndPending = true;

    // An extra turn keeps the flags, so it brings neither a second spell nor a second growth.
    if (ExtraTurns > 0) {
        --ExtraTurns;
        return;
    }
    Combat.Enchantments.CountDownCaster(Current);
    Combat.Flags.ResetTurnFlags();
    PassTurnOn();
}

void TGamePlayers::PassTurnOn()
{
    for (int Tries = 0; Tries <= SlotCount; ++Tries) {
        if (++Current == SlotCount) {
            Current = 0;
            Combat.Map.RoundEndPending = true;
            ++Combat.CombatRound;
        }
        if (GetCurrentPlayer().Active)
            return;
    }
}

void TGamePlayers::RecordCombatResult()
{
    int BestScore = 0;
    for (TGamePlayer& Player : Active()) {
        Player.TeamScore = GetTeamScore(Player.Slot);
        BestScore = std::max(BestScore, Player.TeamScore);
    }

    const int BoardCells = Combat.Map.CountPresentCells();
    for (TGamePlayer& Player : Active()) {
        Player.Flags.Winner = !Player.Flags.Guardian && Player.TeamScore == BestScore;
        TPlayerUsage& Usage = Player.Usage;
        ++(Player.Flags.Winner ? Usage.CombatsWon : Usage.CombatsNotWon);
        ++Usage.CombatsPlayed;
        Usage.TotalArea += Player.Area;
        Usage.BoardShare += Ratio(Player.Area, BoardCells);
    }
}

} // namespace Game
