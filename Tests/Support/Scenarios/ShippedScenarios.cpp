#include "Support/Scenarios/ShippedScenarios.h"

#include "Shared/Maps/MapList.h"

#include <algorithm>
#include <stdexcept>

namespace {

TShippedScenario Read(const TPath& File)
{
    const std::optional<TScenario> Scenario = ReadScenarioFromArchive(File);
    TMapList List;
    if (!Scenario || !List.LoadFromArchive(File))
        throw std::runtime_error(File.string() + " cannot be read");

    TShippedScenario Shipped{*Scenario, File, {}};
    for (const TMapItem& Item : List)
        Shipped.Maps[Item.Key] = ReadMapFromArchive(File, Item.Key).value();
    return Shipped;
}

} // namespace

std::vector<TShippedScenario> ReadShippedScenarios()
{
    std::vector<TShippedScenario> Scenarios;
    for (const auto& Entry : std::filesystem::directory_iterator(FindProgramFolder() / ScenarioFolderName))
        if (Entry.path().extension() == ScenarioExtension)
            Scenarios.push_back(Read(Entry.path()));
    if (Scenarios.empty())
        throw std::runtime_error("no scenario has been packed");

    std::ranges::sort(Scenarios, {},
                      [](const TShippedScenario& Each) { return std::tie(Each.Header.WizardCount, Each.File); });
    return Scenarios;
}

TKeyedMaps ReadShippedMaps()
{
    TKeyedMaps Maps;
    for (TShippedScenario& Scenario : ReadShippedScenarios())
        Maps.merge(Scenario.Maps);
    return Maps;
}
