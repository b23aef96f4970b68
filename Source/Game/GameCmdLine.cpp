#include "Game/GameCmdLine.h"

#include "Base/Text.h"

#include <algorithm>

namespace Game {

TCommandLine ParseSwitches(const std::vector<std::string>& Parameters)
{
    const auto Has = [&](std::string_view Switch) {
        return std::ranges::any_of(Parameters, [Switch](const std::string& Given) { return SameText(Given, Switch); });
    };
    TCommandLine CommandLine{
        .NoSound = Has("-nosound"), .NoMusic = Has("-nomusic"), .NoLoadCheck = Has("-noloadcheck")};
    if (Parameters.size() >= 2 && SameText(Parameters[0], "-play"))
        CommandLine.QuickPlayMap = Parameters[1];
    return CommandLine;
}

} // namespace Game
