#include "Support/NothingLost.h"

#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class TMishap { DiskFull, Killed };
enum class TOutcome { Succeeded, Failed, Killed, Crashed };

[[noreturn]] void RunAsChild(const std::function<bool()>& Replace, rlim_t Room, TMishap Mishap)
{
    const rlimit Limit{Room, Room};
    ::setrlimit(RLIMIT_FSIZE, &Limit);
    if (Mishap == TMishap::Killed)
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    else
        std::signal(SIGXFSZ, SIG_IGN);

    try {
        ::_exit(Replace() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (...) {
        std::abort();
    }
}

/// The mishap strikes as soon as a file outgrows the room.
TOutcome Attempt(const std::function<bool()>& Replace, rlim_t Room, TMishap Mishap = TMishap::DiskFull)
{
    const pid_t Child = ::fork();
    if (Child == 0)
        RunAsChild(Replace, Room, Mishap);

    int Status = 0;
    if (Child < 0 || ::waitpid(Child, &Status, 0) != Child)
        return TOutcome::Crashed;
    if (WIFEXITED(Status))
        return WEXITSTATUS(Status) == EXIT_SUCCESS ? TOutcome::Succeeded : TOutcome::Failed;
    return WTERMSIG(Status) == SIGKILL ? TOutcome::Killed : TOutcome::Crashed;
}

std::set<TPath> FilesBeside(const TPath& File)
{
    return {std::filesystem::directory_iterator(File.parent_path()), {}};
}

} // namespace

void ExpectNothingLost(const TPath& File, const std::function<bool()>& Replace)
{
    const std::optional<TBytes> Old = ReadFile(File);
    ASSERT_TRUE(Old) << File << " must exist beforehand";

    ASSERT_EQ(Attempt(Replace, RLIM_INFINITY), TOutcome::Succeeded);
    const rlim_t NewSize = std::filesystem::file_size(File);
    ASSERT_NE(ReadFile(File), Old) << "The operation must change the file";
    ASSERT_TRUE(WriteFile(File, *Old));

    for (const rlim_t Room : {rlim_t(0), NewSize / 2, NewSize - 1}) {
        SCOPED_TRACE(testing::Message() << "Room for " << Room << " of " << NewSize << " bytes");
        const std::set<TPath> FilesBefore = FilesBeside(File);
        EXPECT_EQ(Attempt(Replace, Room, TMishap::DiskFull), TOutcome::Failed);
        EXPECT_EQ(ReadFile(File), Old);
        EXPECT_EQ(FilesBeside(File), FilesBefore);

        EXPECT_EQ(Attempt(Replace, Room, TMishap::Killed), TOutcome::Killed);
        EXPECT_EQ(ReadFile(File), Old);
    }

    EXPECT_TRUE(Replace());
    EXPECT_NE(ReadFile(File), Old);
}
