#pragma once

#include "Platform/Desktop/Launcher.h"

#include <functional>

/// Starts nothing, and remembers what it was asked to start and open.
class TFakeLauncher final : public TLauncher {
public:
    bool StartProgram(const std::string& Name, const TArguments& Arguments) override
    {
        Started.push_back({Name});
        Started.back().insert(Started.back().end(), Arguments.begin(), Arguments.end());
        if (Succeeds && OnStart)
            OnStart(Arguments);
        return Succeeds;
    }

    std::unique_ptr<TChildProcess> StartChild(const std::string& Name, const TArguments& Arguments) override
    {
        return StartProgram(Name, Arguments) ? std::make_unique<TEndedChild>() : nullptr;
    }

    bool OpenAddress(const std::string& Address) override
    {
        Opened.push_back(Address);
        return Succeeds;
    }

    bool Succeeds = true;

    /// Stands in for what the started program would do.
    std::function<void(const TArguments&)> OnStart;

    /// For each start, the program's name followed by its arguments.
    std::vector<TArguments> Started;
    std::vector<std::string> Opened;

private:
    struct TEndedChild final : TChildProcess {
        bool WaitForEnd(int) override { return true; }
    };
};
