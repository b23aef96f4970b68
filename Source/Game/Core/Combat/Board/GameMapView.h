#pragma once

#include "Game/Core/Combat/Board/MapDrawing.h"
#include "Game/Core/Combat/CombatEvents.h"
#include "Game/Core/Combat/Effects/BoardEffect.h"
#include "Game/Core/Combat/Effects/Cascade.h"
#include "Game/Core/Rules/CombatListener.h"

namespace Game {

/// Shows the combat board. As the combat's listener it turns what happens there into effects and sounds.
class TGameMapView : public TGameScreen, private TCombatListener {
public:
    TGameMapView(TEngine& OwnEngine, TCombat& OwnCombat, const TMapScroll& OwnScroll, TCombatEvents& OwnCombatEvents);
    ~TGameMapView() override;

private:
    void ProcessEvent();
    void RenderEvent();

    void BoardReset() override;
    void CellsSwapped(TPoint A, TPoint B) override;
    void WaveReachedCell(TPoint Pos, TMatchEffect Effect) override;
    void CellScrambled(TPoint) override { Drawing.KeepOverlayVisible(); }
    void FlashSpread(TPoint Pos) override;
    void GemPickedUp(TPoint Pos, TMagicColor Gem) override;
    void SlotContentPickedUp(TPoint Pos, TSlotContent Content, bool ByPlayer) override;
    void ArtifactTouched(TPoint Pos, TArtifactKind Kind) override;
    void SlotCellDissolved(TPoint Pos) override { Shimmer.Glints.ResetCell(Pos, Cells[Pos]); }
    void BombExploded(TPoint Pos) override;
    void DynamiteExploded(TPoint Pos) override;
    void SpellTouchedCell(TPoint Pos, TColor Color) override { SpellCascade.Start(Pos, Color); }
    void SpellCast(int Spell, bool Countered) override { CombatEvents.SpellCast.Notify(Spell, Countered); }
    void EnchantmentsChanged() override { CombatEvents.EnchantmentsChanged.Notify(); }
    void HumanAwaited(bool FirstRound) override { CombatEvents.HumanAwaited.Notify(FirstRound); }

    TColor ColorAt(TPoint Pos) const { return TerritoryColor(Cells[Pos].Color); }
    float PulseAt(TPoint Pos) const { return Shimmer.Pulses.CellPulse(Pos, Frame.FrameCounter); }
    /// The top left corner of the cell's picture, and of the gem's, in pixels of the board.
    TPoint CellCorner(TPoint Pos) const { return Scroll.View().CellToScreen(Pos) + Scroll.ScrollPos(); }
    TPoint GemCorner(TPoint Pos) const { return GemCellToScreen(CellCorner(Pos), Cells[Pos]); }
    TEffectPlace PlaceOf(const TBox& Box) const { return {Scroll, Box.Centre()}; }

    template <typename TRing, typename... TArguments>
    void AddRings(const TArguments&... Arguments);
    void StartMapCascade(TPoint Pos);
    void PlayAt(TPoint Pos, const TSoundCue& Sound);
    void PlayPickUp(const TSoundCue& Sound);

    TCombat& Combat;
    const TGrid<TBoardCell>& Cells;
    const TMapScroll& Scroll;
    TCombatEvents& CombatEvents;

public:
    TBoardShimmer Shimmer{Engine.Random};
    TMapDrawing Drawing{Cells, Shimmer};
    TScriptObject Effects{Engine};
    TMapCascade MapCascade{Cells, Engine.Random};
    TSpellCascade SpellCascade{Cells, Engine.Random};
};

} // namespace Game
