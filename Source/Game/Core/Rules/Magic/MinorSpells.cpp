#include "Game/Core/Rules/Magic/MinorSpells.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellCascades.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {

void TAlchemy::CastAlchemy()
{
    for (const int LeastHeld : {1, 0}) {
        const TMagicColor Color = DrawMagicColor(Random, [&](TMagicColor Each) {
            return Each != TMagicColor::Blue && Self.Magic.HasRoom(Each) && Self.Magic.GetAmount(Each) >= LeastHeld;
        });
        if (Color != TMagicColor::None)
            return Self.Magic.AddAmount(Color, 1);
    }
    Self.Magic.AddAmount(TMagicColor::Blue, 1);
}

void TSoftenSpell::CastColorflood()
{
    Map.UpdatePlayerAreas();
    TCellList Hemmed =
        Map.Select([](const TBoardCell& Cell) { return Cell.Kind == TCellKind::Color && !Cell.IsOwned(); });
    std::erase_if(Hemmed, [&](TPoint Pos) {
        const int Own = Map.CountNeighbours(Pos, [&](const TBoardCell& Next) { return Next.Owner == Self.Slot; });
        return Own < 2 || Map.CountNeighbours(Pos, [](const TBoardCell& Next) { return Next.IsOwned(); }) > Own;
    });
    if (Hemmed.empty())
        return;

    Combat.Matching.Reset();
    Map.Mover = Self.Slot;
    for (const TPoint Pos : Hemmed) {
        Map.ForceMove(Pos, Players.GetOriginColor(Self.Slot));
        Combat.Listener().SpellTouchedCell(Pos, Cascade::Colorflood);
    }
}

void TGiveKey::CastGiveKey()
{
    const auto Suits = [&](const TBoardCell& Cell) { return Cell.Kind == TCellKind::Color && Cell.Owner == Self.Slot; };
    TCellList Places;
    if (Self.Origin != NoPoint) {
        Map.ForNeighbours(Self.Origin, [&](TPoint Pos, const TBoardCell& Cell) {
            if (Suits(Cell))
                Places.push_back(Pos);
        });
    }
    if (Places.empty())
        Places = Map.Select(Suits);
    if (Places.empty())
        return;

    const TPoint Pos = Random.Pick(Places);
    Map.Cells[Pos].PlaceArtifact(TArtifactKind::Key);
    Map.UpdatePlayerAreas();
    Combat.Listener().SpellTouchedCell(Pos, Cascade::GiveKey);
}

} // namespace Game
