#include "Platform/Audio/OpenAlContext.h"
#include "Platform/Audio/OpenAlDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

/// Discards what the process writes to its error output while this object lives.
class TMutedErrorOutput {
public:
    TMutedErrorOutput()
    {
        const int Void = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (Void < 0)
            return;
        Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (Saved >= 0)
            dup2(Void, STDERR_FILENO);
        close(Void);
    }

    ~TMutedErrorOutput()
    {
        if (Saved < 0)
            return;
        dup2(Saved, STDERR_FILENO);
        close(Saved);
    }

    TMutedErrorOutput(const TMutedErrorOutput&) = delete;
    TMutedErrorOutput& operator=(const TMutedErrorOutput&) = delete;

private:
    int Saved = -1;
};

/// Plays in real time. Its own thread feeds the streams, so a slow frame never interrupts the music.
class TRealTimeAudioDevice final : public TOpenAlDevice {
public:
    explicit TRealTimeAudioDevice(std::unique_ptr<TOpenAlContext> OpenContext)
        : TOpenAlDevice(std::move(OpenContext)), Feeder([this](const std::stop_token& Stop) { FeedUntil(Stop); })
    {}

private:
    static constexpr std::chrono::milliseconds FeedInterval{10};

    void FeedUntil(const std::stop_token& Stop)
    {
        auto Previous = std::chrono::steady_clock::now();
        while (!Stop.stop_requested()) {
            std::this_thread::sleep_for(FeedInterval);
            const auto Now = std::chrono::steady_clock::now();
            AdvanceStreams(std::chrono::duration<float>(Now - Previous).count());
            Previous = Now;
        }
        alcSetThreadContext(nullptr);
    }

    std::jthread Feeder;
};

std::unique_ptr<TOpenAlContext> OpenDefaultContext()
{
    // Each sound system that OpenAL tries in vain prints a screenful. Whoever asks for its log still gets that.
    std::optional<TMutedErrorOutput> Muted;
    if (!std::getenv("ALSOFT_LOGLEVEL"))
        Muted.emplace();
    return TOpenAlContext::Create(alcOpenDevice(nullptr));
}

} // namespace

std::unique_ptr<TAudioDevice> OpenDefaultAudioDevice()
{
    auto Context = OpenDefaultContext();
    if (!Context)
        return nullptr;
    return std::make_unique<TRealTimeAudioDevice>(std::move(Context));
}
