#include "Game/Core/Rules/Board/MapDynamite.h"

#include "Base/GameMath.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

constexpr double OwnedChance = 0.25;
constexpr double OwnedChancePerGunpowder = 0.25;
constexpr double SpontaneousChance = 0.005;
constexpr double SpontaneousChancePerGunpowder = 0.05;

constexpr std::array BlastEffects{TMatchEffect::Shine, TMatchEffect::Explosion, TMatchEffect::Rail};

} // namespace

void TMapDynamite::DetonateOwned()
{
    const int Gunpowder = Enchantments.CountKind(TEnchantmentKind::Gunpowder);
    Detonate(
        Map.Select([](const TBoardCell& Cell) { return Cell.IsArtifact(TArtifactKind::Dynamite) && Cell.IsOwned(); }),
        WithFurtherTries(OwnedChance, Gunpowder, OwnedChancePerGunpowder));
}

void TMapDynamite::DetonateSpontaneous()
{
    const int Gunpowder = Enchantments.CountKind(TEnchantmentKind::Gunpowder);
    Detonate(Map.FindArtifacts(TArtifactKind::Dynamite),
             WithFurtherTries(SpontaneousChance, Gunpowder, SpontaneousChancePerGunpowder));
}

void TMapDynamite::Detonate(TCellList Sticks, double Chance)
{
    std::erase_if(Sticks, [&](TPoint) { return !Random.Chance(Chance); });
    Combat.Matching.Reset();
    Map.Mover = NoSlot;
    Random.Shuffle(Sticks);
    for (const TPoint Pos : Sticks)
        Explode(Pos);
}

void TMapDynamite::Explode(TPoint Centre)
{
    Map.Cells[Centre].Kind = TCellKind::Color;
    Map.ClearVisited();
    const int Strength = Map.GetDynamiteStrength();
    TCellList Ring{Centre};
    for (int Left = Strength; Left > 0 && !Ring.empty(); --Left) {
        const float Chance = EaseIn(Ratio(Left, Strength));
        for (const TPoint Pos : std::exchange(Ring, {})) {
            Blast(Pos, Chance);
            Map.ForNeighbours(Pos, [&](TPoint NextPos, TBoardCell& Next) {
                if (Next.IsBare() && Map.Visit(Next))
                    Ring.push_back(NextPos);
            });
        }
    }
    Combat.Listener().DynamiteExploded(Centre);
}

void TMapDynamite::Blast(TPoint Pos, float Chance)
{
    if (Combat.MastersDoom(Map.Cells[Pos].Owner) || Players.IsOriginCell(Pos) || !Random.Chance(Chance))
        return;
    const TCellColor Color = RandomCellColor(Random);
    Map.ForceCell(Pos, Color, Random.Pick(BlastEffects));
    Map.ClearPreviousOwner(Pos);
}

} // namespace Game
