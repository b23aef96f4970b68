#pragma once

#include "Base/Point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ConfigUtility {

struct TDirectXVersion {
    int Major = 0;
    int Minor = 0;
    char Letter = ' ';
};

/// Four 16-bit parts, the most significant first.
using TFileVersion = std::uint64_t;

/// A display adapter as one renderer sees it. Whatever could not be read is missing.
struct TAdapter {
    std::optional<std::string> Description;
    std::optional<std::vector<TPoint>> Modes;
    std::optional<TPoint> CurrentMode;
};

/// The questions that Config asks of the machine. The defaults are those of one without DirectX.
class THardwareProbe {
public:
    virtual ~THardwareProbe() = default;

    virtual int ProcessorCount() const = 0;
    virtual bool HasOpenGL() const = 0;
    virtual std::vector<TAdapter> Monitors() const = 0;

    virtual std::optional<TDirectXVersion> DirectXVersionFromDiagnostics() const { return std::nullopt; }

    /// The version of a file in the system folder.
    virtual std::optional<TFileVersion> ReadFileVersion(std::string_view /*Name*/) const { return std::nullopt; }

    /// The default device comes first.
    virtual std::vector<TAdapter> DirectDrawDevices() const { return {}; }

    /// Nothing when Direct3D 9 cannot be started.
    virtual std::optional<std::vector<TAdapter>> Direct3D9Adapters() const { return std::nullopt; }
};

/// The machine that Config runs on.
class THostProbe final : public THardwareProbe {
public:
    int ProcessorCount() const override;
    bool HasOpenGL() const override;
    std::vector<TAdapter> Monitors() const override;
};

/// Full screen scales the picture instead of switching the monitor, so a monitor offers its
/// current mode and every common size that fits in it.
std::vector<TPoint> ModesWithin(TPoint CurrentMode);

} // namespace ConfigUtility
