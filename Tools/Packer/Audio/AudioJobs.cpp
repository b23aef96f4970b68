#include "Packer/Audio/AudioJobs.h"

#include "Packer/Audio/Recording.h"
#include "Packer/Sources.h"

namespace Packer {

namespace {

std::string OggName(const TPath& Source)
{
    return Source.stem().string() + ".ogg";
}

} // namespace

std::vector<TJob> PlanSounds(const TPath& ContentFolder)
{
    std::vector<TJob> Jobs;
    for (const TPath& File : ListSources(ContentFolder / "Sounds", ".xml")) {
        const std::string Score = ReadSource(File);
        Jobs.push_back({File, SoundsArchive, OggName(File), Score, [Score] { return RecordSound(AsBytes(Score)); }});
    }
    return Jobs;
}

std::vector<TJob> PlanMusic(const TPath& ContentFolder)
{
    std::vector<TJob> Jobs;
    for (const TPath& File : ListSources(ContentFolder / "Music", ".abc")) {
        const std::string Tune = ReadSource(File);
        Jobs.push_back({File, "", "music/" + OggName(File), MIRAVEL_SOUND_FONT + Tune,
                        [Tune] { return RecordMusic(AsBytes(Tune), MIRAVEL_SOUND_FONT); }});
    }
    return Jobs;
}

} // namespace Packer
