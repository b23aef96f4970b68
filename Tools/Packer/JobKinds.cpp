#include "Packer/Audio/AudioJobs.h"
#include "Packer/Fonts/FontJobs.h"
#include "Packer/Job.h"
#include "Packer/Scenarios/ScenarioJobs.h"
#include "Packer/Sheets/SheetJobs.h"
#include "Packer/Texts/TextJobs.h"

namespace Packer {

std::vector<TJobKind> AllJobKinds()
{
    const TPath ImageFormat = "Source/Framework/ImageRecord.cpp";
    const std::vector<TPath> SheetDrawing{"Tools/Packer/Sheets/Rasterizer.cpp", "Tools/Packer/Sheets/SheetJobs.cpp",
                                          ImageFormat};
    return {
        {PlanMusic, {"Tools/Packer/Audio/Recording.cpp", "Tools/Packer/Audio/Mastering.cpp"}},
        {PlanSounds, {"Tools/Packer/Audio"}},
        {PlanSheets, SheetDrawing},
        {PlanScenarios, SheetDrawing},
        {PlanFonts, {"Tools/Packer/Fonts", "Source/Framework/FontDescription.cpp", ImageFormat}},
        {PlanTexts, {"Tools/Packer/Texts"}},
    };
}

} // namespace Packer
