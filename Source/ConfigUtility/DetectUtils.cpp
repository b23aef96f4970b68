#include "ConfigUtility/DetectUtils.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>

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

/// True when the first mode comes first: shaped like the desktop, or else smaller.
bool CompareModes(int DesktopAspect, TPoint First, TPoint Second)
{
    const auto Rank = [=](TPoint Mode) { return std::pair(AspectOf(Mode) != DesktopAspect, Mode.X * Mode.Y); };
    return Rank(First) < Rank(Second);
}

void SortModes(TModes& Modes, int DesktopAspect)
{
    std::ranges::stable_sort(Modes, std::bind_front(CompareModes, DesktopAspect));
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
    if (Entries.empty())
        Entries.emplace_back(DefaultAdapterEntry);
    return Entries;
}

std::vector<std::string> ListDX7Adapters(const THardwareProbe& Probe)
{
    return NumberedEntries(Probe.DirectDrawDevices());
}

std::vector<std::string> ListDX9Adapters(const THardwareProbe& Probe)
{
    return NumberedEntries(Probe.Direct3D9Adapters().value_or(TAdapters()));
}

std::vector<std::string> ListDisplayAdapters(const THardwareProbe& Probe)
{
    return NumberedEntries(Probe.Monitors());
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
    if (Provider == TProviderKind::DirectX7)
        return ListDX7Adapters(Probe);
    if (Provider == TProviderKind::DirectX9)
        return ListDX9Adapters(Probe);
    return ListDisplayAdapters(Probe);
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
