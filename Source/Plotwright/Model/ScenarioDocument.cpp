#include "Plotwright/Model/ScenarioDocument.h"

#include "Plotwright/Model/ArchiveUtils.h"

namespace Plotwright {

namespace {

constexpr TPoint StartUpSize{7, 8};
constexpr TPoint NewScenarioSize{8, 8};

TOutcome Saved()
{
    return {"Game content saved successfully on " + FormatNowDateTime()};
}

TOutcome NotSaved()
{
    return {"There were errors saving game content.", {"Cannot save the game contents."}};
}

TOutcome NotLoaded(const std::string& Error)
{
    return {"There were errors loading game content.", {Error}};
}

} // namespace

TScenarioDocument::TScenarioDocument() : Map(StartUpSize)
{
    TakeAsUnmodified();
}

bool TScenarioDocument::Modified() const
{
    return WriteScenario(Map) != Unmodified;
}

TOutcome TScenarioDocument::New(const TPath& File)
{
    return StartArchive(File, TGameMinimap(NewScenarioSize)) ? TOutcome{"New game content created."} : NotSaved();
}

TOutcome TScenarioDocument::Open(const TPath& File)
{
    TMapList LoadedMaps;
    if (!LoadedMaps.LoadFromArchive(File))
        return NotLoaded("Cannot read map list from the archive.");
    std::optional<TScenario> Loaded = ReadScenarioFromArchive(File);
    if (!Loaded)
        return NotLoaded("Cannot read the game contents.");
    if (Loaded->Header.Locked)
        return RefuseLocked(Loaded->Header);

    Map = TGameMinimap(std::move(*Loaded));
    MapList = std::move(LoadedMaps);
    CurrentArchive = File;
    TakeAsUnmodified();
    return {"Game content loaded successfully."};
}

TOutcome TScenarioDocument::CreateArchive(const TPath& File)
{
    return StartArchive(File, Map) ? TOutcome{"The archive has been created."} : NotSaved();
}

TOutcome TScenarioDocument::SaveAs(const TPath& File)
{
    return StartArchive(File, Map) ? Saved() : NotSaved();
}

TOutcome TScenarioDocument::Save()
{
    if (!SaveGameContent(CurrentArchive, Map))
        return NotSaved();
    TakeAsUnmodified();
    return Saved();
}

bool TScenarioDocument::StartArchive(const TPath& File, const TGameMinimap& Content)
{
    if (!CreateGameArchive(File, Content))
        return false;
    Map = Content;
    MapList.Clear();
    CurrentArchive = File;
    TakeAsUnmodified();
    return true;
}

TOutcome TScenarioDocument::RefuseLocked(const TScenarioHeader& Header)
{
    Map = TGameMinimap(NewScenarioSize);
    Map.Header = Header;
    // With the lock, whatever the author draws and saves next could never be opened again.
    Map.Header.Locked = false;
    MapList.Clear();
    CurrentArchive.clear();
    TakeAsUnmodified();
    return {"The map is locked for editing.", {"This map is locked and cannot be edited."}};
}

} // namespace Plotwright
