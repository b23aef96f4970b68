#include "Soak/Commands.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

#include <fmt/core.h>

namespace Soak {
namespace {

using namespace Game;

/// What the combats have shown so far.
class TTally {
public:
    explicit TTally(const TSpellEntries& Table) : Spells(Table), Casts(Table.Count()) {}

    void Add(const TCombat& Combat)
    {
        for (const TGamePlayer& Player : Combat.Players.Active()) {
            for (const int Spell : Player.Usage.SpellsCast)
                ++Casts[Spell];
            ++Played[Player.AILevel];
            Won[Player.AILevel] += Player.Usage.CombatsWon;
        }
    }

    void Print() const
    {
        fmt::print("\n{:<14}{:>8}\n", "spell", "casts");
        for (int Spell = 0; Spell < Spells.Count(); ++Spell)
            fmt::print("{:<14}{:>8}\n", Spells.GetSpell(Spell)->Key, Casts[Spell]);

        fmt::print("\n{:<14}{:>8}{:>8}\n", "level", "played", "won");
        for (int Level = HumanLevel; Level <= HighestAILevel; ++Level)
            fmt::print("{:<14}{:>8}{:>8}\n", Level == HumanLevel ? "random human" : std::to_string(Level),
                       Played[Level], Won[Level]);
    }

private:
    const TSpellEntries& Spells;
    std::vector<int> Casts;
    std::array<int, HighestAILevel + 1> Played{};
    std::array<int, HighestAILevel + 1> Won{};
};

} // namespace

bool SoakCombats(const TSeeds& Seeds)
{
    const TKeyCodes NoCodes;
    const TRuleBook Book = MakeSampleBook(NoCodes);
    TTally Tally(Book.Spells);
    const bool Sound = Seeds.PlayEach([&](std::uint64_t Seed) {
        TRandom Random(Seed);
        TCombat Combat(Book, Random);
        SetUpRandomCombat(Combat);
        PlayToEnd(Combat);
        Tally.Add(Combat);
    });
    Tally.Print();
    return Sound;
}

} // namespace Soak
