// What libFuzzer calls. Tools/fuzz starts it as: Fuzzer TARGET CONTENT-FOLDER CORPUS-FOLDER [options or inputs]
// With no arguments it lists the targets.

#include "Fuzz/Targets/Target.h"

#include <fmt/core.h>

namespace {

// libFuzzer's entry points carry no context.
const Fuzz::TTarget* Target = nullptr;
std::optional<Fuzz::TWorkbench> Bench;

[[noreturn]] void ListTargets(int ExitCode)
{
    for (const Fuzz::TTarget* Each : Fuzz::AllTargets)
        fmt::print("{}\n", Each->Name);
    std::exit(ExitCode);
}

void WriteSeeds(const TPath& Corpus)
{
    int Number = 0;
    for (const TBytes& Seed : Target->Seeds(*Bench))
        if (!EnsureFolder(Corpus) || !WriteFile(Corpus / fmt::format("seed-{}", ++Number), Seed))
            throw std::runtime_error("Cannot write to " + Corpus.string());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* Count, char*** Arguments)
{
    constexpr int OwnArguments = 3;
    char** Words = *Arguments;
    if (*Count <= OwnArguments)
        ListTargets(EXIT_SUCCESS);

    const auto* Found = std::ranges::find(Fuzz::AllTargets, Words[1], &Fuzz::TTarget::Name);
    if (Found == Fuzz::AllTargets.end())
        ListTargets(EXIT_FAILURE);
    Target = *Found;
    Bench.emplace(Words[2]);
    WriteSeeds(Words[3]);

    Words[OwnArguments] = Words[0];
    *Arguments += OwnArguments;
    *Count -= OwnArguments;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    Target->Run(*Bench, {Data, Size});
    return 0;
}
