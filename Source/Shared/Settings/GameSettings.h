#pragma once

#include "Base/Bytes.h"
#include "Base/Point.h"
#include "Platform/Files.h"

#include <string>
#include <string_view>

enum class TProviderKind : std::uint8_t { Software, OpenGL, DirectX7, DirectX9 };

bool ParseBitDepth(std::string_view Text);
TProviderKind ParseProvider(std::string_view Text);
std::string_view ProviderToText(TProviderKind Kind);

/// The player's choices, which Config writes to "settings.cfg" and the other programs read.
struct TGameSettings {
    static constexpr std::string_view FileName = "settings.cfg";
    static constexpr TPoint DefaultResolution{800, 600};

    TProviderKind ProviderKind = TProviderKind::DirectX9;
    int AdapterIndex = 0;
    TPoint Resolution = NoPoint;
    bool Windowed = false;
    bool VSync = true;
    bool HighBitDepth = true;

    /// Empty for none; ends with a folder separator once read.
    std::string MusicFolder;
    bool MultiCore = true;
    bool LowQuality = false;

    static bool SettingsExist(const TPath& ProgramFolder);

    /// Loading changes only what the file speaks of; a missing or unreadable file changes nothing.
    void Load(const TPath& ProgramFolder);
    void LoadFromFile(const TPath& File);
    void LoadFromBytes(TByteView Bytes);

    /// Replaces the file in one step. Returns the reason of a failure, or an empty code.
    [[nodiscard]] std::error_code Save(const TPath& ProgramFolder) const;

    bool operator==(const TGameSettings&) const = default;
};
