#include "Game/Core/Rules/Board/PlayerArea.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {

void TPlayerArea::ComputeAreas()
{
    Map.ClearOwners();
    for (TGamePlayer& Player : Players)
        Player.Merged = false;

    for (TGamePlayer& Player : Players.Active()) {
        Player.Flags.HoldsKey = false;
        if (FloodArea(Player)) {
            Player.Flags.HoldsKey = true;
            FloodArea(Player);
        }
    }

    for (TGamePlayer& Player : Players.Active()) {
        if (Player.Merged)
            Player.Area = 0;
        FindContacts(Player);
    }
}

bool TPlayerArea::FloodArea(TGamePlayer& Player)
{
    Player.Area = 0;
    Player.Border.clear();
    TBoardCell* Origin = Map.GetPresentCell(Player.Origin);
    if (!Origin)
        return false;

    Map.ClearVisited();
    Map.Visit(*Origin);
    TCellList Area{Player.Origin};
    bool KeyFound = false;
    for (std::size_t Head = 0; Head < Area.size(); ++Head) {
        const TPoint Pos = Area[Head];
        if (const int Before = Map.Cells[Pos].Owner; Before != NoSlot && Before != Player.Slot)
            Player.Merged = Players[Before].Merged = true;
        Map.Cells[Pos].Owner = Player.Slot;
        KeyFound |= Map.Cells[Pos].IsArtifact(TArtifactKind::Key);

        bool OnBorder = false;
        Map.ForNeighbours(Pos, [&](TPoint NextPos, TBoardCell& Next) {
            if (Next.IsArtifact(TArtifactKind::Lock) && !Player.Flags.HoldsKey)
                return;
            if (Next.Color != Origin->Color) {
                OnBorder = true;
            } else if (Map.Visit(Next)) {
                Area.push_back(NextPos);
            }
        });
        if (OnBorder)
            Player.Border.push_back(Pos);
    }
    Player.Area = CountOf(Area);
    return KeyFound;
}

void TPlayerArea::FindContacts(TGamePlayer& Player)
{
    Player.Contacts.reset();
    for (const TPoint Pos : Player.Border) {
        Map.ForNeighbours(Pos, [&](TPoint, const TBoardCell& Next) {
            if (Next.IsOwned() && Next.Owner != Player.Slot)
                Player.Contacts[Next.Owner] = true;
        });
    }
}

} // namespace Game
