#include "Fieldwright/Model/CommandLine.h"

#include "Base/Text.h"

namespace Fieldwright {

TCommandLine ParseCommandLine(std::span<const std::string> Arguments)
{
    TCommandLine Result;
    for (const std::string& Argument : Arguments) {
        std::error_code Ignored;
        if (SameText(Argument, "-nofix"))
            Result.FixEnabled = false;
        else if (SameText(Argument, "-edit"))
            Result.EditMode = true;
        else if (Argument.find('.') != std::string::npos)
            Result.MapFileName = std::filesystem::absolute(Argument, Ignored);
    }
    return Result;
}

} // namespace Fieldwright
