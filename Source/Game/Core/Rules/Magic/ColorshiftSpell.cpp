#include "Game/Core/Rules/Magic/ColorshiftSpell.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Board/MapDynamite.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellCascades.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

/// How likely a spell is to get hold of an explosive.
struct TExplosiveOdds {
    float Bomb;
    float Dynamite;

    float For(const TBoardCell& Cell) const { return Cell.IsArtifact(TArtifactKind::Dynamite) ? Dynamite : Bomb; }
};

constexpr TExplosiveOdds UsualOdds{0.6f, 0.3f};
constexpr TExplosiveOdds DefuseNearOdds{1, 0.5f};
constexpr TExplosiveOdds DefuseEnemyOdds{0.3f, 0.15f};
constexpr TExplosiveOdds WrackNearOdds{1, 0.75f};

/// Spellwrack and SpellBind go for the enchantments of the highest worth that the enemies have.
int WorthOf(TEnchantmentKind Kind)
{
    using enum TEnchantmentKind;
    if (IsShortLived(Kind))
        return 0;
    return Kind == SupressMagic || Kind == ColorLock || Kind == Gunpowder ? 1 : 2;
}

} // namespace

void TColorshift::CastColormelt()
{
    const TCellColor Color = DrawMeltColor();
    if (Color == NoColor)
        return;
    Combat.Matching.Reset();
    Players.ChooseColor(Color);
    for (const TPoint Pos : Self.WholeFrontier()) {
        if (Map.Cells[Pos].Color == Color)
            continue;
        Map.ForceMove(Pos, Color);
        Combat.Listener().SpellTouchedCell(Pos, Cascade::Colormelt);
    }
}

/// One of the three best colours; the best stands in for any that are missing.
TCellColor TColorshift::DrawMeltColor()
{
    std::vector<TCellColor> Top = Self.ColorsWithGain([](int Gain) { return Gain > 0; });
    if (Top.empty())
        return NoColor;
    std::ranges::stable_sort(Top, std::greater(), [&](TCellColor Color) { return Self.GetMoveGain(Color); });
    Top.resize(3, NoColor);

    // Each of the three may give its place to another colour that gains as much.
    for (TCellColor& Place : Top) {
        if (Place == NoColor)
            continue;
        std::vector<TCellColor> Equals = Self.ColorsWithGain([&](int Gain) { return Gain == Self.GetMoveGain(Place); });
        std::erase_if(Equals, [&](TCellColor Color) { return Color != Place && Contains(Top, Color); });
        Place = Random.Pick(Equals);
    }

    const float Roll = Random();
    const TCellColor Drawn = Top[Roll < 0.334f ? 0 : Roll < 0.667f ? 1 : 2];
    return Drawn == NoColor ? Top.front() : Drawn;
}

void TColorshift::CastRestart()
{
    Self.Magic.Refill();
    WaveAllOrigins(WaveColor::Scramble);
    Self.Magic.ClearSpellUses();
    Self.Magic.CountSpellUse(Combat.Book.Spells.IndexOfKey("Restart"));
}

void TColorshift::CastEquilibrium()
{
    WaveAllOrigins(RandomCellColor(Random));
    Players.EndTurn();
}

void TColorshift::CastOwebombs()
{
    WaveFreeBombs({});
    Combat.Flags.OwebombsPending = true;
}

void TColorshift::DefuseOwnBombs()
{
    for (const TPoint Pos : Map.FindArtifacts(TArtifactKind::Bomb))
        if (Map.Cells[Pos].Owner == Self.Slot)
            Defuse(Pos, TerritoryColor(Players.GetOriginColor(Self.Slot)));
}

void TColorshift::CastLurebombs()
{
    Combat.Flags.LurebombsCaster = Self.Slot;
    TSlotSet Enemies;
    for (const TGamePlayer& Player : Players.Active())
        Enemies[Player.Slot] = !IsFriend(Player.Slot) && Map.IsPresent(Player.Origin);
    WaveFreeBombs(Enemies);
}

void TColorshift::CastBombsfree()
{
    MarkFrontierVisited();
    for (const TPoint Pos : Artifacts()) {
        const TBoardCell& Cell = Map.Cells[Pos];
        const bool Near = Cell.IsOwned() ? IsFriend(Cell.Owner) : Map.IsVisited(Cell);
        const TExplosiveOdds& Odds = Near ? DefuseNearOdds : Cell.IsOwned() ? DefuseEnemyOdds : UsualOdds;
        if (FourValueDraw(Random) < Odds.For(Cell) && Cell.IsExplosive())
            Defuse(Pos, Cascade::Bombsfree);
    }
}

void TColorshift::CastBombwrack()
{
    BeginWaves();
    MarkFrontierVisited();
    TCellList Doomed = Artifacts();
    std::erase_if(Doomed, [&](TPoint Pos) {
        const TBoardCell& Cell = Map.Cells[Pos];
        const TExplosiveOdds& Odds = Map.IsVisited(Cell) ? WrackNearOdds : UsualOdds;
        return IsFriend(Cell.Owner) || FourValueDraw(Random) >= Odds.For(Cell) || !Cell.IsExplosive();
    });

    for (const TPoint Pos : Doomed) {
        if (Map.Cells[Pos].IsArtifact(TArtifactKind::Bomb)) {
            Map.Defuse(Pos);
            Map.ForceMove(Pos, WaveColor::Blast, TMatchEffect::Explosion);
            Combat.Listener().BombExploded(Pos);
        } else {
            TMapDynamite(Combat).Explode(Pos);
        }
        Combat.Listener().SpellTouchedCell(Pos, Cascade::Bombwrack);
    }
}

void TColorshift::CastUnlock()
{
    for (const TPoint Pos : Artifacts()) {
        const TBoardCell& Cell = Map.Cells[Pos];
        if (Cell.Artifact() == TArtifactKind::Lock || (Cell.Artifact() == TArtifactKind::Quake && IsFriend(Cell.Owner)))
            Defuse(Pos, Cascade::Unlock);
    }

    // No flood follows that would show the caster what the open locks now offer.
    Map.UpdatePlayerAreas();
}

void TColorshift::CastSpellwrack()
{
    BreakEnchantment(false);
}

void TColorshift::CastSpellBind()
{
    BreakEnchantment(true);
}

void TColorshift::BreakEnchantment(bool TakeOver)
{
    if (const int Index = DrawEnemyEntry(); Index >= 0) {
        TEnchantment& Entry = *Enchantments.GetItem(Index);
        const int Shield =
            Entry.Caster == NoSlot ? -1 : Enchantments.IndexOfKindFrom(TEnchantmentKind::Tranquillity, Entry.Caster);
        if (Shield >= 0)
            Enchantments.Delete(Shield);
        else if (TakeOver)
            Entry.Caster = Self.Slot;
        else
            Enchantments.Delete(Index);
        Map.UpdatePlayerAreas();
    }
    Combat.Listener().EnchantmentsChanged();
}

int TColorshift::DrawEnemyEntry()
{
    std::vector<int> Entries = Enchantments.ListEnemyEntries();
    if (Entries.empty())
        return -1;
    const auto Worth = [&](int Index) { return WorthOf(Enchantments.GetItem(Index)->Kind); };
    const int Highest = Worth(std::ranges::max(Entries, {}, Worth));
    std::erase_if(Entries, [&](int Index) { return Worth(Index) < Highest; });
    return Random.Pick(Entries);
}

void TColorshift::BeginWaves()
{
    Map.UpdatePlayerAreas();
    Combat.Matching.Reset();
}

void TColorshift::WaveAllOrigins(TCellColor Color)
{
    BeginWaves();
    for (const TGamePlayer& Player : Players.Active())
        Map.ForceMove(Player.Origin, Color);
}

/// Each takes the colour of the nearest of those slots, or the caster's when there is none.
void TColorshift::WaveFreeBombs(TSlotSet Towards)
{
    BeginWaves();
    for (const TPoint Pos : Map.FindArtifacts(TArtifactKind::Bomb))
        if (!Map.Cells[Pos].IsOwned())
            Map.ForceMove(Pos, Players.GetOriginColor(Towards.any() ? Players.NearestOrigin(Pos, Towards) : Self.Slot));
}

void TColorshift::MarkFrontierVisited()
{
    Map.ClearVisited();
    for (const TPoint Pos : Self.WholeFrontier())
        Map.Visit(Map.Cells[Pos]);
}

TCellList TColorshift::Artifacts() const
{
    return Map.Select([](const TBoardCell& Cell) { return Cell.Kind == TCellKind::Artifact; });
}

void TColorshift::Defuse(TPoint Pos, TColor CascadeColor)
{
    Map.Defuse(Pos);
    Combat.Listener().SpellTouchedCell(Pos, CascadeColor);
}

} // namespace Game
