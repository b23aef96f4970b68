// The search floods 64 cells at a time. Here it is held against the same rules worked cell by cell.

#include "Base/Lists.h"
#include "Game/Core/Rules/Computer/MoveSearch.h"
#include "Game/Core/Rules/TextCombat.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

namespace Game {
namespace {

class TPlainState {
public:
    explicit TPlainState(const TCombat& Source)
        : Combat(&Source), Self(Source.Players.Current), Cells(Source.Map.Cells.Size())
    {
        const bool Fearless = Source.Enchantments.HasKindFromCurrent(TEnchantmentKind::DoomMastery);
        const std::array ArtifactValues{5, 10, Fearless ? 1 : -64, 1, Fearless ? 1 : -32, -1};
        for (const TPoint Pos : Cells.Positions())
            if (const TBoardCell* Cell = Source.Map.GetPresentCell(Pos))
                Cells[Pos] = {Cell->Color, Cell->Kind == TCellKind::Artifact ? ArtifactValues[Cell->Variant]
                                           : Cell->Kind == TCellKind::Color && Cell->HasGem ? 7
                                                                                            : 1};
        Evaluate();
    }

    void ApplyMove(TCellColor Color)
    {
        const TCellColor Old = Cells[Origin(Self)].Color;
        for (const TPoint Pos :
             Flood(Origin(Self), [&](const TCell& Cell) { return Cell.Color == Old && IsOpen(Cell); }))
            Cells[Pos].Color = Color;
        Evaluate();

        TGrid<TSlotSet> Reach(Cells.Size());
        for (const TGamePlayer& Player : Combat->Players.Active())
            for (const TPoint Pos : Flood(Player.Origin, [&](const TCell& Cell) {
                     return Cell.Owner == NoSlot || Cell.Owner == Player.Slot;
                 }))
                Reach[Pos][Player.Slot] = true;
        for (const TPoint Pos : Cells.Positions())
            if (Reach[Pos][Self] && Reach[Pos].count() == 1)
                Cells[Pos].Color = Color;
        Evaluate();
    }

    bool IsLegal(TCellColor Color) const
    {
        bool Offered = false;
        bool Blocked = Color == Cells[Origin(Self)].Color || Contains(Combat->Enchantments.LockedColors(Self), Color);
        for (const TPoint Pos : Area) {
            Offered |= Count(Pos, [&](const TCell& Next) { return Next.Color == Color && IsOpen(Next); }) > 0;
            Blocked |= Count(Pos, [&](const TCell& Next) { return Next.Color == Color && Next.Owner != NoSlot; }) > 0;
        }
        return Offered && !Blocked;
    }

    /// Area value, enemy border, largest distance, distance sum, exposed cells.
    std::array<int, 5> Measure() const
    {
        TGrid<int> Steps(Cells.Size(), -1);
        Steps[Origin(Self)] = 0;
        for (const TPoint Pos : Flood(Origin(Self), [](const TCell&) { return true; }))
            for (const TPoint Next : Neighbours(Pos))
                if (Steps.Contains(Next) && Steps[Next] < 0)
                    Steps[Next] = std::min(Steps[Pos] + 1, 254);

        const auto IsOwn = [&](const TCell& Cell) { return Cell.Owner == Self; };
        const auto IsRival = [&](const TCell& Cell) { return Cell.Owner != NoSlot && !IsOwn(Cell); };
        const auto IsEnemy = [&](const TCell& Cell) {
            return IsRival(Cell) && !Combat->Players.IsSameSide(Cell.Owner, Self);
        };
        std::array<int, 5> Measures{};
        auto& [Value, EnemyBorder, Largest, Sum, Exposed] = Measures;
        for (const TPoint Pos : Area) {
            Value += Cells[Pos].Value;
            EnemyBorder += Count(Pos, IsEnemy) > 0;
            Largest = std::max(Largest, Steps[Pos]);
            Sum += Steps[Pos];
        }
        for (const TPoint Pos : Cells.Positions())
            Exposed += Cells[Pos].Owner == NoSlot && (Count(Pos, IsRival) > 0 || Count(Pos, IsOwn) == 1);
        return Measures;
    }

    /// The best of area value, enemy border and largest distance, so many moves on.
    TSearchScore BestAfter(int Moves) const
    {
        std::optional<TSearchScore> Best;
        for (TCellColor Color = 0; Moves > 0 && Color < CellColorCount; ++Color) {
            if (IsLegal(Color)) {
                TPlainState Next = *this;
                Next.ApplyMove(Color);
                Best = std::max(Best, std::optional(Next.BestAfter(Moves - 1)));
            }
        }
        const auto Measures = Measure();
        return Best.value_or(TSearchScore{Measures[0], Measures[1], Measures[2]});
    }

private:
    struct TCell {
        TCellColor Color = NoColor;
        int Value = 0;
        int Owner = NoSlot;
    };

    TPoint Origin(int Slot) const { return Combat->Players[Slot].Origin; }
    bool IsOpen(const TCell& Cell) const { return HasKey || Cell.Value != 10; }

    int Count(TPoint Pos, const std::function<bool(const TCell&)>& Test) const
    {
        return CountWhere(Neighbours(Pos), [&](TPoint Next) { return Cells.Contains(Next) && Test(Cells[Next]); });
    }

    TCellList Flood(TPoint Start, const std::function<bool(const TCell&)>& Passable) const
    {
        TGrid<int> Seen(Cells.Size());
        Seen[Start] = 1;
        TCellList Found{Start};
        for (std::size_t Head = 0; Head < Found.size(); ++Head)
            for (const TPoint Next : Neighbours(Found[Head]))
                if (Cells.Contains(Next) && Passable(Cells[Next]) && !std::exchange(Seen[Next], 1))
                    Found.push_back(Next);
        return Found;
    }

    TCellList Region(int Slot) const
    {
        return Flood(Origin(Slot), [&](const TCell& Cell) {
            return Cell.Color == Cells[Origin(Slot)].Color && Cell.Owner == NoSlot && (Slot != Self || IsOpen(Cell));
        });
    }

    void Evaluate()
    {
        for (TCell& Cell : Cells)
            Cell.Owner = NoSlot;
        for (const TGamePlayer& Player : Combat->Players.Active())
            if (Player.Slot != Self && Cells[Player.Origin].Color != NoColor)
                for (const TPoint Pos : Region(Player.Slot))
                    Cells[Pos].Owner = Player.Slot;

        HasKey = false;
        HasKey = std::ranges::any_of(Region(Self), [&](TPoint Pos) { return Cells[Pos].Value == 5; });
        Area = Region(Self);
        for (const TPoint Pos : Area)
            Cells[Pos].Owner = Self;
    }

    const TCombat* Combat;
    int Self;
    TGrid<TCell> Cells;
    TCellList Area;
    bool HasKey = false;
};

/// Follows one random line of moves on both states.
void CompareLine(const TCombat& Combat, TRandom& Random)
{
    TMapOptState Fast(Combat);
    TPlainState Plain(Combat);
    for (int Move = 0; Move < 12; ++Move) {
        const TAreaDistances Distances = Fast.ComputeDistances();
        ASSERT_THAT(Plain.Measure(), testing::ElementsAre(Fast.GetAreaValue(), Fast.CountEnemyBorder(),
                                                          Distances.Largest, Distances.Sum, Fast.CountExposedCells()));
        std::vector<TCellColor> Legal;
        for (TCellColor Color = 0; Color < CellColorCount; ++Color) {
            ASSERT_EQ(Fast.IsLegal(Color), Plain.IsLegal(Color));
            if (Fast.IsLegal(Color))
                Legal.push_back(Color);
        }
        if (Legal.empty())
            return;
        const TCellColor Color = Random.Pick(Legal);
        Fast.ApplyMove(Color);
        Plain.ApplyMove(Color);
    }
}

TEST(Search, AgreesWithTheRulesWorkedCellByCell)
{
    const TPoint Sizes[] = {{1, 30}, {9, 9}, {16, 14}, {63, 4}, {64, 5}, {65, 4}, {130, 3}, {300, 1}};
    for (int Seed = 0; Seed < 160; ++Seed) {
        SCOPED_TRACE(Seed);
        TTextCombat Game("0", Seed);
        const int Players = 1 + Seed % 13 % SlotCount;
        const TCombatMap Map = Soak::MakeRandomMap(Game.Random, Sizes[Seed % CountOf(Sizes)], Players, Seed % 3 * 0.1f);
        Soak::SetUpCombat(Game.Combat, Map, std::vector(Players, 3));
        for (TGamePlayer& Player : Game.Players.Active())
            Player.Team = Game.Random(4) - 1;

        for (int Stage = 0; Stage < 3; ++Stage) {
            if (Game.Map.IsPresent(Game.Players.GetCurrentPlayer().Origin)) {
                ASSERT_NO_FATAL_FAILURE(CompareLine(Game.Combat, Game.Random));
            }
            for (int Tick = 0; Tick < 700; ++Tick)
                Game.Combat.Tick();
        }
    }
}

TEST(Search, CountsGemsAndHazardsInTheAreaValue)
{
    struct TCase {
        const char* Board;
        bool MastersDoom;
        int Value;
    };
    // A large slot and its ring count as plain cells; only a gem that lies alone is worth more.
    const TCase Cases[] = {
        {"0A 0g 1", false, 1 + 7},          {"0A 0 0s / 0 1 1", false, 6}, {"0A 0k 0q 1", false, 1 + 5 - 1},
        {"0A 0b 0d 1", false, 1 - 64 - 32}, {"0A 0b 0d 1", true, 3},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Board);
        if (Case.MastersDoom)
            Game.Enchant(TEnchantmentKind::DoomMastery, 0);
        EXPECT_EQ(TMapOptState(Game.Combat).GetAreaValue(), Case.Value) << Case.Board;
    }
}

TEST(Search, FindsTheBestOfAllLinesThreeMovesDeep)
{
    for (int Seed = 0; Seed < 20; ++Seed) {
        TTextCombat Game("0", Seed);
        Soak::SetUpCombat(Game.Combat, Soak::MakeRandomMap(Game.Random, {4 + Seed / 3, 6}, 3, 0.15f), {3, 3, 3});
        const TMapOptState Root(Game.Combat);
        for (TCellColor Color = 0; Color < CellColorCount; ++Color) {
            if (!Root.IsLegal(Color))
                continue;
            TPlainState Plain(Game.Combat);
            Plain.ApplyMove(Color);
            EXPECT_EQ(SearchFirstColor(Root, Color, 2, TSearchOrder::AreaFirst),
                      std::max(Plain.BestAfter(2), TSearchScore{}))
                << "seed " << Seed << ", colour " << Color;
        }
    }
}

} // namespace
} // namespace Game
