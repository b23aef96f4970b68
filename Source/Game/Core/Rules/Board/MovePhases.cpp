// The half of TGameMap that carries a move from its flood to an idle board.

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/Board/MapBridges.h"
#include "Game/Core/Rules/Board/MapDynamite.h"
#include "Game/Core/Rules/Board/MapOwnership.h"
#include "Game/Core/Rules/Board/MapQuakes.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

/// How often unowned dynamite scrambles its region at the end of a round instead of recolouring it.
constexpr float DynamiteScrambleChance = 0.1f;

} // namespace

void TGameMap::Update()
{
    switch (Phase) {
    case TMovePhase::Flood:
        if (Combat.Matching.Tick() == 0) {
            Phase = TMovePhase::Capture;
            TMapOwnership(Combat).Recompute();
        }
        AreaCheckPending = true;
        break;
    case TMovePhase::Capture:
        if (Combat.Matching.Tick() == 0) {
            Combat.Matching.Reset();
            Phase = TMovePhase::EndOfMove;
        }
        AreaCheckPending = true;
        break;
    case TMovePhase::EndOfMove: FinishMove(); break;
    case TMovePhase::Idle:
        if (std::exchange(AreaCheckPending, false))
            ResetMergedOrigins();
        break;
    }
}

void TGameMap::FinishMove()
{
    Phase = TMovePhase::Idle;
    if (std::exchange(AreaCheckPending, false) || TurnEndPending)
        ResetMergedOrigins();
    if (TurnEndPending)
        FinishTurn();
    if (RoundEndPending && IsIdle())
        FinishRound();
}

/// Stays pending, and so runs again, for as long as it leaves a wave behind.
void TGameMap::FinishTurn()
{
    Mover = NoSlot;
    if (IsIdle() && !std::exchange(Combat.Flags.DynamiteDone, true)) {
        TMapDynamite(Combat).DetonateOwned();
        if (IsIdle())
            TMapDynamite(Combat).DetonateSpontaneous();
    }
    if (IsIdle())
        DetonateBombs();
    if (IsIdle()) {
        TurnEndPending = false;
        AreaCheckPending = true;
    }
}

void TGameMap::FinishRound()
{
    Mover = NoSlot;
    TMapBridges(Combat).MoveBridges();
    TMapQuakes(Combat).MoveQuakes();
    StartRoundWaves();
    RoundEndPending = false;
    if (!IsIdle())
        TurnEndPending = true;
    AreaCheckPending = true;
}

bool TGameMap::ResetMergedOrigins()
{
    UpdatePlayerAreas();
    bool AnyMerged = false;
    for (TGamePlayer& Player : Combat.Players) {
        if (!std::exchange(Player.Merged, false))
            continue;
        if (!std::exchange(AnyMerged, true))
            Combat.Matching.Reset();
        if (IsPresent(Player.Origin))
            StartWave(Player.Origin, RandomCellColor(Combat.Random));
    }
    return AnyMerged;
}

void TGameMap::DetonateBombs()
{
    UpdatePlayerAreas();
    Combat.Matching.Reset();
    const int Lurer = Combat.Flags.LurebombsCaster;
    for (const TPoint Pos : FindArtifacts(TArtifactKind::Bomb)) {
        const int Owner = Cells[Pos].Owner;
        const bool Lured = Lurer != NoSlot && !Combat.Players.IsSameSide(Owner, Lurer);
        if (Owner == NoSlot || (Combat.MastersDoom(Owner) && !Lured))
            continue;
        Defuse(Pos);
        StartWave(Pos, WaveColor::Blast, TMatchEffect::Shine);
        PayForBomb(Lured);
        Combat.Listener().BombExploded(Pos);
    }
}

void TGameMap::PayForBomb(bool Lured)
{
    const int Lurer = Combat.Flags.LurebombsCaster;
    if (Lured)
        TCounterSpell(Combat).RefillGems(Lurer, 1);
    for (const TEnchantment& Entry : Combat.Enchantments)
        if (Entry.Kind == TEnchantmentKind::Gunpowder && (!Lured || Entry.Caster == Lurer))
            TCounterSpell(Combat).RefillGems(Entry.Caster, 1);
}

void TGameMap::StartRoundWaves()
{
    UpdatePlayerAreas();
    Combat.Matching.Reset();
    const TCellColor DynamiteColor = TCounterSpell(Combat).RandomFreeColor(NoColor);
    for (const TPoint Pos : Select([](const TBoardCell& Cell) { return Cell.IsExplosive() && !Cell.IsOwned(); })) {
        Phase = TMovePhase::Flood;
        if (Cells[Pos].IsArtifact(TArtifactKind::Bomb)) {
            if (const TCellColor Color = TCounterSpell(Combat).RandomFreeColor(Cells[Pos].Color); Color != NoColor)
                StartWave(Pos, Color);
        } else if (Combat.Random.Chance(DynamiteScrambleChance)) {
            StartWave(Pos, WaveColor::Scramble, TMatchEffect::Shine);
        } else {
            StartWave(Pos, DynamiteColor, TMatchEffect::Explosion);
        }
    }
}

} // namespace Game
