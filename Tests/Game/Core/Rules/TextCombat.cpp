#include "Game/Core/Rules/TextCombat.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Soak/Simulation/RandomCombat.h"

namespace Game {
namespace {

constexpr std::string_view ArtifactLetters = "klbrdq";
constexpr int MostTicks = 100'000;

TMapCell ReadCell(std::string_view Text)
{
    if (Text == "." || Text == "#")
        return {.Present = false, .WallMark = Text == "#"};

    TMapCell Cell{.Color = Text[0] - '0'};
    for (const char Mark : Text.substr(1)) {
        if (Contains(ArtifactLetters, Mark)) {
            Cell.Kind = TCellKind::Artifact;
            Cell.Variant = IndexOf(ArtifactLetters, Mark);
        } else if (Mark == 'g' || Mark == 's') {
            Cell.Kind = Mark == 's' ? TCellKind::SlotCentre : TCellKind::Color;
            Cell.Variant = static_cast<int>(TMagicColor::Green);
            Cell.HasGem = true;
        }
    }
    return Cell;
}

std::string WriteCell(const TMapCell& Cell)
{
    if (!Cell.Present)
        return Cell.WallMark ? "#" : ".";
    const std::string Color = std::to_string(Cell.Color);
    if (Cell.Kind == TCellKind::Artifact)
        return Color + ArtifactLetters[Cell.Variant];
    return Color + (Cell.Kind == TCellKind::SlotCentre ? "s" : Cell.HasGem ? "g" : "");
}

void Seat(TCombat& Combat, int Slot, TPoint Origin)
{
    SetupSlot(Combat, Slot, Combat.Book.Wizards.IndexOfKey("Plain"));
    Combat.Players[Slot].Origin = Origin;
    for (const TMagicColor Color : MagicColors) {
        Combat.Players[Slot].Magic.SetCapacity(Color, 9);
        Combat.Players[Slot].Magic.SetAmount(Color, 0);
    }
}

} // namespace

TTextCombat::TTextCombat(std::string_view Drawing, std::uint64_t Seed) : Book(Soak::MakeSampleBook(Codes)), Random(Seed)
{
    std::vector<std::vector<std::string_view>> Rows;
    for (const std::string_view Row : Split(Drawing, '/'))
        Rows.push_back(Split(Trim(Row), ' '));

    TCombatMap Source;
    Source.Cells = TGrid<TMapCell>({CountOf(Rows.front()), CountOf(Rows)});
    for (const TPoint Pos : Source.Cells.Positions())
        Source.Cells[Pos] = ReadCell(Rows[Pos.Y].at(Pos.X));
    Combat.LoadMap(Source);

    for (const TPoint Pos : Source.Cells.Positions())
        if (const int Slot = IndexOf(std::string_view("ABCD"), Rows[Pos.Y][Pos.X].back()); Slot >= 0)
            Seat(Combat, Slot, Pos);
    Map.UpdatePlayerAreas();
    Combat.SetListener(&Log);
}

std::string TTextCombat::Picture() const
{
    return DrawBoard(Map.Cells.Size(), [&](TPoint Pos) { return WriteCell(Map.Cells[Pos]); });
}

void TTextCombat::Settle()
{
    for (int Tick = 0; !Map.IsIdle(); ++Tick) {
        ASSERT_LT(Tick, MostTicks);
        Map.Update();
    }
}

void TTextCombat::RunToHuman()
{
    for (int Tick = 0; Tick == 0 || !(Combat.Manager.AwaitingHuman || Combat.Manager.CombatOver); ++Tick) {
        ASSERT_LT(Tick, MostTicks);
        Combat.Tick();
    }
}

bool TTextCombat::Move(TCellColor Color)
{
    const bool Moved = Players.ChooseColor(Color);
    Settle();
    return Moved;
}

void TTextCombat::Cast(std::string_view Key)
{
    CastSpell(Combat, Key);
    Settle();
}

void TTextCombat::Enchant(TEnchantmentKind Kind, int Caster)
{
    const TEnchantmentSpell& Made = EnchantmentSpells[static_cast<int>(Kind)];
    Combat.Enchantments.Add(Kind, Spell(Made.Key), Made.Strength, Made.Turns, Caster);
}

int TTextCombat::GemsOf(int Slot) const
{
    int Gems = 0;
    for (const TMagicColor Color : MagicColors)
        Gems += Players[Slot].Magic.GetAmount(Color);
    return Gems;
}

std::string DrawBoard(TPoint Size, const std::function<std::string(TPoint)>& CellAt)
{
    std::string Drawing;
    for (const TPoint Pos : TCellRange::OfSize(Size))
        Drawing += (Pos.X > 0 ? " " : Pos.Y > 0 ? " / " : "") + CellAt(Pos);
    return Drawing;
}

std::string TwoShores()
{
    return DrawBoard({20, 12}, [](TPoint Pos) -> std::string {
        if (Pos.X < 5)
            return Pos == TPoint{0, 5} ? "0A" : "0";
        if (Pos.X > 15)
            return Pos == TPoint{19, 5} ? "1B" : "1";
        return std::to_string(2 + (Pos.X + 3 * Pos.Y) % 7);
    });
}

double Frequency(int Trials, const std::function<bool(std::uint64_t)>& Trial)
{
    return Ratio(CountWhere(Sequence(Trials), [&](int Index) { return Trial(Index + 1); }), Trials);
}

} // namespace Game
