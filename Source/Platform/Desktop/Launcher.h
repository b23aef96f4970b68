#pragma once

#include "Platform/Files.h"

#include <memory>
#include <string>
#include <vector>

/// A started program whose end somebody waits for.
class TChildProcess {
public:
    virtual ~TChildProcess() = default;

    /// Waits for at most the given time; true once the program has ended.
    virtual bool WaitForEnd(int Milliseconds) = 0;
};

/// Starts the programs of the program folder by name ("Config", "Miravel") and opens addresses.
class TLauncher {
public:
    using TArguments = std::vector<std::string>;

    virtual ~TLauncher() = default;

    /// The program outlives its starter.
    virtual bool StartProgram(const std::string& Name, const TArguments& Arguments) = 0;

    /// Null when the program cannot be started. Dropping the result ends the program.
    virtual std::unique_ptr<TChildProcess> StartChild(const std::string& Name, const TArguments& Arguments) = 0;

    /// Hands a web or "mailto:" address to the user's own program for it.
    virtual bool OpenAddress(const std::string& Address) = 0;
};

/// The real launcher. No shell is involved, so arguments arrive exactly as given.
class TSystemLauncher final : public TLauncher {
public:
    explicit TSystemLauncher(TPath ProgramFolder);

    bool StartProgram(const std::string& Name, const TArguments& Arguments) override;
    std::unique_ptr<TChildProcess> StartChild(const std::string& Name, const TArguments& Arguments) override;
    bool OpenAddress(const std::string& Address) override;

private:
    TPath Folder;
};
