#include "Fuzz/Targets/Workbench.h"

#include "Shared/Maps/ScenarioArchive.h"
#include "Soak/Simulation/Autoplay.h"

namespace Fuzz {

using Soak::Require;

TWorkbench::TWorkbench(const TPath& ContentFolder) : Content(ContentFolder)
{
    Phrases.LoadFromBytes(Shipped("/wizards.data | phrases.txt"));
    Require(LoadRuleBook(Book, Content, Phrases), "the game's spells and wizards cannot be read");
    for (int Spell = 0; Spell < Book.Spells.Count(); ++Spell)
        KeyCodes.AddKey(Book.Spells.GetSpell(Spell)->UseCode);
    for (int Wizard = 0; Wizard < Book.Wizards.Count(); ++Wizard)
        KeyCodes.AddKey(Book.Wizards.GetWizard(Wizard)->KeyCode);
}

TBytes TWorkbench::Shipped(std::string_view Link)
{
    std::optional<TBytes> Bytes = Content.Read(Link);
    Require(Bytes.has_value(), "the packed content cannot be read");
    return std::move(*Bytes);
}

std::vector<TPath> TWorkbench::ShippedFiles(std::string_view Extension) const
{
    std::vector<TPath> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Content.Folder / ScenarioFolderName))
        if (Entry.path().extension() == Extension)
            Files.push_back(Entry.path());
    std::ranges::sort(Files);
    return Files;
}

TPath TWorkbench::Put(std::string_view Name, TByteView Bytes) const
{
    TPath File = Folder / Name;
    Require(WriteFile(File, Bytes), "the temporary folder cannot be written");
    return File;
}

} // namespace Fuzz
