#include "ConfigUtility/HardwareProbe.h"

#include "Platform/Desktop/Displays.h"

#include <thread>

namespace ConfigUtility {

namespace {

constexpr TPoint CommonModes[] = {{800, 600},   {1024, 768},  {1152, 864},  {1280, 720},  {1280, 800},  {1280, 960},
                                  {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050},
                                  {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};

} // namespace

int THostProbe::ProcessorCount() const
{
    return static_cast<int>(std::thread::hardware_concurrency());
}

bool THostProbe::HasOpenGL() const
{
    return CanStartOpenGL();
}

std::vector<TAdapter> THostProbe::Monitors() const
{
    std::vector<TAdapter> Adapters;
    for (const TDisplay& Display : ListDisplays())
        Adapters.push_back({Display.Description, ModesWithin(Display.CurrentMode), Display.CurrentMode});
    return Adapters;
}

std::vector<TPoint> ModesWithin(TPoint CurrentMode)
{
    std::vector<TPoint> Modes{CurrentMode};
    for (const TPoint Mode : CommonModes) {
        if (Mode != CurrentMode && Mode.X <= CurrentMode.X && Mode.Y <= CurrentMode.Y)
            Modes.push_back(Mode);
    }
    return Modes;
}

} // namespace ConfigUtility
