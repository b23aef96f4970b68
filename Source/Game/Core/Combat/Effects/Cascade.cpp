#include "Game/Core/Combat/Effects/Cascade.h"

namespace Game {

namespace {

constexpr int FullLevel = 255;

constexpr TCascadeStyle MapStyle{.SameColorThreshold{32, 24},
                                 .OtherColorThreshold{192, 64},
                                 .Rate{48, 24},
                                 .LingerTicks{32, 32},
                                 .EntersOwnedCells = false,
                                 .KeepsCellPicture = true,
                                 .Opacity = 1,
                                 .Mode = Blend::Additive};

constexpr TCascadeStyle SpellStyle{.SameColorThreshold{16, 24},
                                   .OtherColorThreshold{64, 32},
                                   .Rate{24, 12},
                                   .LingerTicks{16, 16},
                                   .EntersOwnedCells = true,
                                   .KeepsCellPicture = false,
                                   .Opacity = 0.75f,
                                   .Mode = Blend::Normal};

} // namespace

TMapCascade::TMapCascade(const TGrid<TBoardCell>& BoardCells, TRandom& Chance) : TCascade(MapStyle, BoardCells, Chance)
{}

TSpellCascade::TSpellCascade(const TGrid<TBoardCell>& BoardCells, TRandom& Chance)
    : TCascade(SpellStyle, BoardCells, Chance)
{}

void TCascade::Reset()
{
    Ripples = TGrid<TRipple>(Cells.Size());
    Active = false;
}

void TCascade::Start(TPoint Pos, TColor Color)
{
    if (!FindPresent(Cells, Pos) || Ripples[Pos].State != TState::Idle)
        return;
    Ripples[Pos] = {.State = TState::Rising,
                    .SameColorThreshold = Style.SameColorThreshold.Draw(Random),
                    .OtherColorThreshold = Style.OtherColorThreshold.Draw(Random),
                    .Rate = Style.Rate.Draw(Random),
                    .Linger = Style.LingerTicks.Draw(Random),
                    .Color = Color};
    Active = true;
}

void TCascade::Update()
{
    if (!Active)
        return;
    bool Moving = false;
    for (const TPoint Pos : Ripples.Positions())
        if (Ripples[Pos].State != TState::Idle)
            Moving |= Advance(Pos);
    if (!Moving)
        Reset();
}

void TCascade::Draw(const TBoardPainter& Painter) const
{
    if (!Active)
        return;
    for (const TShownCell& Shown : Painter.PresentCells) {
        const TRipple& Ripple = Ripples[Shown.Pos];
        if (Ripple.Level == 0 || Shown.Cell.IsPartOfSlot())
            continue;
        const int Frame = Style.KeepsCellPicture ? CrystalFrame::OfCell(Shown.Cell.Variant) : CrystalFrame::Blank;
        Painter.DrawCrystal(Shown, Frame, Faded(AtAlpha(Ripple.Color, Ripple.Level), Style.Opacity), Style.Mode);
    }
}

bool TCascade::Advance(TPoint Pos)
{
    TRipple& Ripple = Ripples[Pos];
    if (Ripple.State == TState::Lingering) {
        if (--Ripple.Linger <= 0)
            Ripple.State = TState::Idle;
        return false;
    }
    if (Ripple.State == TState::Rising) {
        Rise(Pos);
        return true;
    }
    Ripple.Level = std::max(Ripple.Level - Ripple.Rate / 2, 0);
    if (Ripple.Level == 0)
        Ripple.State = TState::Lingering;
    return true;
}

void TCascade::Rise(TPoint Pos)
{
    TRipple& Ripple = Ripples[Pos];
    Ripple.Level = std::min(Ripple.Level + Ripple.Rate, FullLevel);
    const auto HasJustPassed = [&](int Threshold) {
        return Threshold < Ripple.Level && Ripple.Level <= Threshold + Ripple.Rate;
    };
    if (HasJustPassed(Ripple.SameColorThreshold))
        Spread(Pos, true);
    if (HasJustPassed(Ripple.OtherColorThreshold))
        Spread(Pos, false);
    if (Ripple.Level == FullLevel)
        Ripple.State = TState::Falling;
}

void TCascade::Spread(TPoint Pos, bool ToSameColor)
{
    for (const TPoint Next : Neighbours(Pos)) {
        const TBoardCell* Cell = FindPresent(Cells, Next);
        if (Cell && (Cell->Color == Cells[Pos].Color) == ToSameColor && (Style.EntersOwnedCells || !Cell->IsOwned()))
            Start(Next, Ripples[Pos].Color);
    }
}

} // namespace Game
