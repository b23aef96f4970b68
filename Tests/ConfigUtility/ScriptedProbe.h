#pragma once

#include "ConfigUtility/HardwareProbe.h"

#include <map>

namespace ConfigUtility {

/// A machine made up by a test. To begin with it has OpenGL, one wide monitor and no DirectX.
struct TScriptedProbe final : THardwareProbe {
    int Processors = 4;
    bool OpenGL = true;
    std::vector<TAdapter> Screens{{"Wide", ModesWithin({1920, 1080}), TPoint{1920, 1080}}};
    std::optional<TDirectXVersion> Diagnostics;
    std::map<std::string_view, TFileVersion> Files;
    std::vector<TAdapter> DirectDraw;
    std::optional<std::vector<TAdapter>> Direct3D9;

    int ProcessorCount() const override { return Processors; }
    bool HasOpenGL() const override { return OpenGL; }
    std::vector<TAdapter> Monitors() const override { return Screens; }
    std::optional<TDirectXVersion> DirectXVersionFromDiagnostics() const override { return Diagnostics; }
    std::vector<TAdapter> DirectDrawDevices() const override { return DirectDraw; }
    std::optional<std::vector<TAdapter>> Direct3D9Adapters() const override { return Direct3D9; }

    std::optional<TFileVersion> ReadFileVersion(std::string_view Name) const override
    {
        return Files.contains(Name) ? std::optional(Files.at(Name)) : std::nullopt;
    }
};

} // namespace ConfigUtility
