#include "Packer/Scenarios/ScenarioJobs.h"

#include "Packer/Scenarios/MapSource.h"
#include "Packer/Scenarios/ScenarioSource.h"
#include "Packer/Sheets/SheetJobs.h"
#include "Packer/Sources.h"
#include "Shared/Maps/ScenarioArchive.h"

#include <fmt/format.h>
#include <map>
#include <set>

namespace Packer {
namespace {

/// The bytes of every combat map, by the key it has in an archive.
using TPackedMaps = std::map<std::string, TBytes>;

std::string InScenarioFolder(std::string_view Name)
{
    return fmt::format("{}/{}", ScenarioFolderName, Name);
}

/// Maps are quick to make, so they are made while planning, and their bytes stand for all they depend on.
TJob Finished(const TPath& Source, std::string Archive, std::string_view Name, const TBytes& Bytes)
{
    return {Source, std::move(Archive), std::string(Name), {Bytes.begin(), Bytes.end()}, [Bytes] { return Bytes; }};
}

TPackedMaps PlanMaps(const TPath& Folder, std::vector<TJob>& Jobs)
{
    TPackedMaps Maps;
    for (const TPath& File : ListSources(Folder, ".xml")) {
        const pugi::xml_document Document = ReadXml(File);
        const TMapSource Source = Blaming(File, [&] { return ParseMapSource(Document.document_element()); });
        const std::string Key = File.stem().string() + std::string(MapRecordExtension);
        Maps[Key] = WriteCombatMap(Source.Map);
        if (Source.Loose)
            Jobs.push_back(Finished(File, "", InScenarioFolder(Key), Maps[Key]));
    }
    return Maps;
}

std::set<std::string> NamedMaps(const TScenario& Scenario)
{
    std::set<std::string> Keys;
    for (const TRegion& Region : Scenario.Regions)
        Keys.insert(Region.MapNames.begin(), Region.MapNames.end());
    return Keys;
}

void PlanScenario(const TPath& File, const TPath& ArtFolder, const TPackedMaps& Maps, std::vector<TJob>& Jobs)
{
    const pugi::xml_document Document = ReadXml(File);
    const TScenario Scenario = Blaming(File, [&] { return ParseScenarioSource(Document.document_element()); });
    const std::string Name = File.stem().string();
    const std::string Archive = InScenarioFolder(Name + std::string(ScenarioExtension));

    Jobs.push_back(Finished(File, Archive, ScenarioRecordKey, WriteScenario(Scenario)));
    for (const std::string& Key : NamedMaps(Scenario)) {
        if (!Maps.contains(Key))
            throw TSourceError(File, fmt::format("there is no map \"{}\"", TPath(Key).stem().string()));
        Jobs.push_back(Finished(File, Archive, Key, Maps.at(Key)));
    }

    TJob Banner = PlanSheet(ArtFolder / "Banners/Frame.svg", ArtFolder, {{"Scenario", Name}});
    Banner.Source = ArtFolder / "Banners" / (Name + ".svg");
    Banner.Archive = Archive;
    Banner.Name = BannerRecordKey;
    Jobs.push_back(std::move(Banner));
}

} // namespace

std::vector<TJob> PlanScenarios(const TPath& ContentFolder)
{
    std::vector<TJob> Jobs;
    const TPackedMaps Maps = PlanMaps(ContentFolder / "Maps", Jobs);
    for (const TPath& File : ListSources(ContentFolder / "Scenarios", ".xml"))
        PlanScenario(File, ContentFolder / "Art", Maps, Jobs);
    return Jobs;
}

} // namespace Packer
