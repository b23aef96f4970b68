#include "ConfigUtility/DetectUtils.h"

#include <algorithm>
#include <fmt/core.h>

namespace ConfigUtility {

namespace {

using TAdapters = std::vector<TAdapter>;
using TModes = std::vector<TPoint>;

constexpr const char* DefaultAdapterEntry = "1: (Default Adapter)";
constexpr TPoint SmallestMode{800, 480};
constexpr int SquareAspect = 100;

TModes FallbackModes()
{
    return {{800, 600}, {1024, 768}};
}

int AspectOf(TPoint Mode)
{
    return Mode.Y > 0 ? Mode.X * 100 / Mode.Y : SquareAspect;
}

void SortModes(TModes& Modes, int DesktopAspect)
{
    std::ranges::stable_sort(Modes, {}, [DesktopAspect](TPoint Mode) {
        return std::pair(AspectOf(Mode) != DesktopAspect, Mode.X * Mode.Y);
    });
}

/// Sorted only when the adapter's current mode is known.
TModes UsableModes(const TAdapter& Adapter)
{
    TModes Modes;
    for (const TPoint Mode : Adapter.Modes.value_or(TModes())) {
        if (Mode.X >= SmallestMode.X && Mode.Y >= SmallestMode.Y && std::ranges::find(Modes, Mode) == Modes.end())
            Modes.push_back(Mode);
    }
    if (Adapter.CurrentMode)
        SortModes(Modes, AspectOf(*Adapter.CurrentMode));
    return Modes;
}

/// An adapter of which nothing is known, when the index names none.
TAdapter AdapterAt(const TAdapters& Adapters, int Index)
{
    return Index >= 0 && Index < std::ssize(Adapters) ? Adapters[Index] : TAdapter();
}

std::vector<std::string> NumberedEntries(const TAdapters& Adapters)
{
    std::vector<std::string> Entries;
    for (std::size_t Index = 0; Index < Adapters.size(); ++Index) {
        if (const std::optional<std::string>& Description = Adapters[Index].Description)
            Entries.push_back(fmt::format("{}: {}", Index + 1, *Description));
    }
    return Entries;
}

TModes ListDX7Modes(const THardwareProbe& Probe, int AdapterIndex)
{
    const TAdapters Devices = Probe.DirectDrawDevices();
    const TAdapter Device = AdapterAt(Devices, AdapterIndex < std::ssize(Devices) ? AdapterIndex : 0);
    return Device.Modes ? UsableModes(Device) : FallbackModes();
}

TModes ListDX9Modes(const THardwareProbe& Probe, int AdapterIndex)
{
    const std::optional<TAdapters> Adapters = Probe.Direct3D9Adapters();
    return Adapters ? UsableModes(AdapterAt(*Adapters, AdapterIndex)) : FallbackModes();
}

TModes ListDisplayModes(const THardwareProbe& Probe, int AdapterIndex)
{
    const TAdapter Monitor = AdapterAt(Probe.Monitors(), AdapterIndex);
    if (!Monitor.Modes)
        return FallbackModes();

    TModes Modes = UsableModes(Monitor);
    if (!Monitor.CurrentMode)
        SortModes(Modes, SquareAspect);
    return Modes;
}

} // namespace

std::vector<std::string> ListAdapters(const THardwareProbe& Probe, TProviderKind Provider)
{
    TAdapters Adapters;
    if (Provider == TProviderKind::DirectX9)
        Adapters = Probe.Direct3D9Adapters().value_or(TAdapters());
    else
        Adapters = Provider == TProviderKind::DirectX7 ? Probe.DirectDrawDevices() : Probe.Monitors();

    std::vector<std::string> Entries = NumberedEntries(Adapters);
    if (Entries.empty())
        Entries.emplace_back(DefaultAdapterEntry);
    return Entries;
}

std::vector<TPoint> ListModes(const THardwareProbe& Probe, TProviderKind Provider, int AdapterIndex)
{
    if (Provider == TProviderKind::DirectX7)
        return ListDX7Modes(Probe, AdapterIndex);
    if (Provider == TProviderKind::DirectX9)
        return ListDX9Modes(Probe, AdapterIndex);
    return ListDisplayModes(Probe, AdapterIndex);
}

} // namespace ConfigUtility
