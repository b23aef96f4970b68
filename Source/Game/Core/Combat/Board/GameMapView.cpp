#include "Game/Core/Combat/Board/GameMapView.h"

#include "Game/Core/Combat/Effects/PickUpEffects.h"
#include "Game/Core/Combat/Effects/WaveEffects.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr int RailPuffsPerCell = 4;
constexpr int RingCount = 8;
constexpr int TicksBetweenRings = 8;

constexpr TSoundCue FlashSound{TSample::CellShine, 38000, 2000, 0.4f};
constexpr TSoundCue GemSound{TSample::BlowGem, 21000, 2000, 0.5f};
constexpr TSoundCue LargeGemSound{TSample::BlowSlot, 43000, 2000, 0.5f};
constexpr TSoundCue PrizeSound{TSample::BlowBook, 43000, 2000, 0.5f};
constexpr TSoundCue ArtifactSound{TSample::BlowItem, 30000, 2000, 0.45f};
constexpr TSoundCue BombSound{TSample::BombExp, 42000, 4000, 0.65f};
constexpr TSoundCue DynamiteSound{TSample::Dynamite, 43000, 2000, 0.65f};

TBoardImages BoardImagesOf(const TGameImages& Images)
{
    return {Images.Crystals,     Images.BgCrystals, Images.Reflection, Images.Reflection2,
            Images.BgReflection, Images.Artifacts,  Images.Specular};
}

} // namespace

TGameMapView::TGameMapView(TEngine& OwnEngine, TCombat& OwnCombat, const TMapScroll& OwnScroll,
                           TCombatEvents& OwnCombatEvents)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat), Cells(Combat.Map.Cells), Scroll(OwnScroll),
      CombatEvents(OwnCombatEvents)
{
    On(Events.EventProcess, Priority::Normal, &TGameMapView::ProcessEvent);
    On(Events.EventRender, Layer::Map, &TGameMapView::RenderEvent);
    Combat.SetListener(this);
}

TGameMapView::~TGameMapView()
{
    Combat.SetListener(nullptr);
}

void TGameMapView::ProcessEvent()
{
    Shimmer.Update(Cells);
    MapCascade.Update();
    SpellCascade.Update();
    Effects.UpdateTree();
    Drawing.UpdateOverlayAlphas();
}

void TGameMapView::RenderEvent()
{
    const THexView View = Scroll.View();
    Frame.HoverCell = View.ScreenToCell(Frame.CursorPos, Cells.Size());

    const TBoardImages Images = BoardImagesOf(Engine.Images);
    const TBoardPainter Painter(Canvas, Images, View, Cells, Shimmer.Pulses, Frame.FrameCounter);
    Drawing.Draw(Painter, Engine.Images.CellGlow);
    Effects.RenderTree();
    MapCascade.Draw(Painter);
    SpellCascade.Draw(Painter);
}

void TGameMapView::BoardReset()
{
    Shimmer.Reset(Cells);
    Drawing.Reset();
    MapCascade.Reset();
    SpellCascade.Reset();
    Effects.Clear();
}

void TGameMapView::CellsSwapped(TPoint A, TPoint B)
{
    Shimmer.SwapCells(A, B);
    Drawing.SwapCells(A, B);
    MapCascade.SwapCells(A, B);
    SpellCascade.SwapCells(A, B);
}

void TGameMapView::WaveReachedCell(TPoint Pos, TMatchEffect Effect)
{
    const TEffectPlace Place = PlaceOf(CellBox(CellCorner(Pos)));
    switch (Effect) {
    case TMatchEffect::None: break;
    case TMatchEffect::Shine: Effects.Add<TShineCell>(Place, ColorAt(Pos), Cells[Pos].Variant); break;
    case TMatchEffect::Explosion: Effects.Add<TExploCell>(Place, ColorAt(Pos)); break;
    case TMatchEffect::Smoke: Effects.Add<TSmokeCell>(Place, ColorAt(Pos)); break;
    case TMatchEffect::Rail:
        const TColor Color = MixColors(ColorAt(Pos), TerritoryColor(Cells[Pos].Match.TargetColor), Engine.Random(256));
        for (int Puff = 0; Puff < RailPuffsPerCell; ++Puff)
            Effects.Add<TRailCell>(Place, Color);
        break;
    }
}

void TGameMapView::FlashSpread(TPoint Pos)
{
    if (!Combat.Matching.Muted)
        PlayAt(Pos, FlashSound);
}

void TGameMapView::GemPickedUp(TPoint Pos, TMagicColor Gem)
{
    const TEffectPlace Place = PlaceOf(CellBox(GemCorner(Pos)));
    AddRings<TGemBlow2>(Place, static_cast<int>(Gem), ColorAt(Pos));
    Effects.Add<TGemBlow>(Place, static_cast<int>(Gem), PulseAt(Pos));
    StartMapCascade(Pos);
    PlayPickUp(GemSound);
}

void TGameMapView::SlotContentPickedUp(TPoint Pos, TSlotContent Content, bool ByPlayer)
{
    const TEffectPlace Place = PlaceOf(SlotBox(GemCorner(Pos)));
    AddRings<TMagicGemGlow>(Place, static_cast<int>(Content), ColorAt(Pos));
    Effects.Add<TMagicGemBlow>(Place, static_cast<int>(Content), PulseAt(Pos));
    StartMapCascade(Pos);
    if (ByPlayer)
        PlayPickUp(Content < TSlotContent::Spell ? LargeGemSound : PrizeSound);
}

void TGameMapView::ArtifactTouched(TPoint Pos, TArtifactKind Kind)
{
    const TEffectPlace Place = PlaceOf(CellBox(GemCorner(Pos)));
    AddRings<TArtifactGlow>(Place, static_cast<int>(Kind));
    Effects.Add<TArtifactBlow>(Place, static_cast<int>(Kind));
    PlayPickUp(ArtifactSound);
}

void TGameMapView::BombExploded(TPoint Pos)
{
    PlayAt(Pos, BombSound);
}

void TGameMapView::DynamiteExploded(TPoint Pos)
{
    PlayAt(Pos, DynamiteSound);
}

template <typename TRing, typename... TArguments>
void TGameMapView::AddRings(const TArguments&... Arguments)
{
    const int FirstOrder = Engine.Random(DrawOrderCount);
    for (int Index = 0; Index < RingCount; ++Index) {
        TRing& Ring = Effects.Add<TRing>(Arguments...);
        Ring.SetDrawOrder(FirstOrder + Index);
        Ring.DelayLength = Index * TicksBetweenRings;
    }
}

void TGameMapView::StartMapCascade(TPoint Pos)
{
    if (!Engine.Settings.LowQuality)
        MapCascade.Start(Pos, ColorAt(Pos));
}

void TGameMapView::PlayAt(TPoint Pos, const TSoundCue& Sound)
{
    if (!Frame.TurboMode)
        Engine.Play(Sound, Scroll.View().CellSoundPan(Pos));
}

void TGameMapView::PlayPickUp(const TSoundCue& Sound)
{
    if (!Frame.TurboMode && !Combat.Matching.Muted)
        Engine.Play(Sound);
}

} // namespace Game
