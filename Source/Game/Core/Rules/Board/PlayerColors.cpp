#include "Game/Core/Rules/Board/PlayerColors.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {

void TPlayerColors::ComputeMoveGains()
{
    const TColorSet OnBoard = ColorsOnBoard();
    for (TGamePlayer& Player : Players.Active()) {
        TColorSet KeyColors;
        FindFrontiers(Player, OnBoard, KeyColors);

        // Locks that were met before their key have to be tried again.
        if (KeyColors.any() && !Player.Flags.HoldsKey)
            FindFrontiers(Player, OnBoard, KeyColors);
        ApplyBans(Player);
    }
    MarkCovered();
}

TPlayerColors::TColorSet TPlayerColors::ColorsOnBoard() const
{
    TColorSet Colors;
    for (const TBoardCell& Cell : Map.Cells) {
        if (Cell.Present)
            Colors[Cell.Color] = true;
        if (Colors.all())
            break;
    }
    return Colors;
}

void TPlayerColors::FindFrontiers(TGamePlayer& Player, TColorSet OnBoard, TColorSet& KeyColors)
{
    Player.ClearMoveGains();
    Player.ClearFrontiers();
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        if (OnBoard[Color])
            Player.EnableColor(Color);

    TCellList Queue;
    const auto Join = [&](TPoint Pos, TBoardCell& Cell) {
        const bool Locked = Cell.IsArtifact(TArtifactKind::Lock) && !Player.Flags.HoldsKey && !KeyColors[Cell.Color];
        if (Locked || !Map.Visit(Cell))
            return;
        if (Cell.IsArtifact(TArtifactKind::Key))
            KeyColors[Cell.Color] = true;
        Player.AddToFrontier(Cell.Color, Pos);
        Queue.push_back(Pos);
    };

    Map.ClearVisited();
    for (const TPoint From : Player.Border) {
        Map.ForNeighbours(From, [&](TPoint Pos, TBoardCell& Cell) {
            if (!Cell.IsOwned() && Cell.Color != Map.Cells[From].Color)
                Join(Pos, Cell);
        });
    }
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const TCellColor Color = Map.Cells[Queue[Head]].Color;
        Map.ForNeighbours(Queue[Head], [&](TPoint Pos, TBoardCell& Cell) {
            if (Cell.Color == Color)
                Join(Pos, Cell);
        });
    }
}

void TPlayerColors::ApplyBans(TGamePlayer& Player)
{
    for (int Other = 0; Other < SlotCount; ++Other)
        if (Other == Player.Slot || Player.HasContact(Other))
            Player.DisableColor(Players.GetOriginColor(Other));
    for (const TCellColor Color : Enchantments.LockedColors(Player.Slot))
        Player.DisableColor(Color);
}

void TPlayerColors::MarkCovered()
{
    for (TBoardCell& Cell : Map.Cells)
        Cell.Covered = Cell.IsOwned() || Cell.IsArtifact(TArtifactKind::Lock);

    for (const TGamePlayer& Player : Players.Active()) {
        for (const TPoint Pos : Player.WholeFrontier()) {
            if (Map.Cells[Pos].IsOwned())
                continue;
            Map.Cells[Pos].Covered = true;
            Map.ForNeighbours(Pos, [](TPoint, TBoardCell& Next) { Next.Covered = true; });
        }
    }
}

void TPlayerColors::HighlightFrontier(int Slot, TCellColor Color)
{
    ClearFrontierHighlight();
    if (const TGamePlayer* Player = Players.GetPlayer(Slot); Player && Player->GetMoveGain(Color) > 0)
        for (const TPoint Pos : Player->Frontiers[Color])
            Map.Cells[Pos].FrontierHighlight = true;
}

void TPlayerColors::ClearFrontierHighlight()
{
    for (TBoardCell& Cell : Map.Cells)
        Cell.FrontierHighlight = false;
}

} // namespace Game
