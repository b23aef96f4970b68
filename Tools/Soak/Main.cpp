#include "Base/Text.h"
#include "Soak/Commands.h"

#include <atomic>
#include <fmt/core.h>
#include <thread>

namespace Soak {
namespace {

struct TCommand {
    std::string_view Name;
    std::string_view Purpose;
    bool (*Run)(const TSeeds&);
};

constexpr TCommand Commands[] = {
    {"combats", "combats on generated boards, with every spell and computer level", SoakCombats},
    {"campaigns", "campaigns between computers, saved and loaded again every round", SoakCampaigns},
    {"maps", "the shipped maps between equal computers; from 100 seeds on, an unfair one fails", SoakMaps},
    {"scenarios", "the same, then the shipped scenarios to a winner: rounds, wizards and spells", SoakScenarios},
    {"screens", "random clicks, keys and resizes in the whole game, for COUNT ticks", SoakScreens},
};

int ShowUsage()
{
    fmt::print(stderr, "Usage: soak COMMAND COUNT [FIRST-SEED]\n");
    for (const TCommand& Command : Commands)
        fmt::print(stderr, "  {:<12}{}\n", Command.Name, Command.Purpose);
    return 2;
}

int Run(const std::vector<std::string_view>& Arguments)
{
    if (Arguments.size() != 2 && Arguments.size() != 3)
        return ShowUsage();
    const int Count = ParseInt(Arguments[1]).value_or(0);
    const int First = Arguments.size() == 3 ? ParseInt(Arguments[2]).value_or(-1) : 1;
    for (const TCommand& Command : Commands)
        if (Command.Name == Arguments[0] && Count > 0 && First >= 0)
            return Command.Run({static_cast<std::uint64_t>(First), Count}) ? 0 : 1;
    return ShowUsage();
}

} // namespace

bool TSeeds::PlayEach(const std::function<void(std::uint64_t)>& Play) const
{
    int Failures = 0;
    for (std::uint64_t Seed = First; Seed < First + Count; ++Seed) {
        // On the screen beforehand, in case the game takes the whole program down.
        fmt::print(stderr, "seed {}\r", Seed);
        try {
            Play(Seed);
        } catch (const std::exception& Fault) {
            fmt::print("seed {} failed: {}\n", Seed, Fault.what());
            ++Failures;
        }
    }
    fmt::print("{} played, {} failed\n", Count, Failures);
    return Failures == 0;
}

bool TSeeds::PlayTogether(std::string_view Subject, const std::function<void(std::uint64_t)>& Play) const
{
    std::atomic<std::uint64_t> Next = First;
    std::atomic<bool> Sound = true;
    const auto PlayWhatIsLeft = [&] {
        for (std::uint64_t Seed = Next++; Seed < First + Count; Seed = Next++) {
            try {
                Play(Seed);
            } catch (const std::exception& Fault) {
                fmt::print("{}, seed {} failed: {}\n", Subject, Seed, Fault.what());
                Sound = false;
            }
        }
    };

    std::vector<std::jthread> Pool;
    for (unsigned Threads = std::max(1U, std::thread::hardware_concurrency()); Threads > 0; --Threads)
        Pool.emplace_back(PlayWhatIsLeft);
    Pool.clear();
    return Sound;
}

} // namespace Soak

int main(int Count, char** Arguments)
{
    return Soak::Run({Arguments + 1, Arguments + Count});
}
