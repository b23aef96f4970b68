#include "Game/Campaign/Scenarios/MinimapListBrowsers.h"

#include "Base/Text.h"
#include "Shared/Archive/ArchiveDb.h"
#include "Shared/Maps/ScenarioArchive.h"

namespace Game {
namespace {

TImage DecodeBanner(TByteView Bytes, const TPath& Path)
{
    std::optional<TImageRecord> Record = ReadImageRecord(Bytes);
    return Record ? TImage(std::move(*Record), {}, BannerImageName(Path)) : TImage();
}

std::optional<TMinimapFile> ReadMinimapFile(const TPath& Path)
{
    TASDb Archive(Path, TOpenMode::ReadOnly);
    if (!Archive.Update())
        return std::nullopt;

    const std::optional<TBytes> World = Archive.ReadRecord(ScenarioRecordKey);
    const std::optional<TBytes> Banner = Archive.ReadRecord(BannerRecordKey);
    const std::optional<TScenario> Scenario = World && Banner ? ReadScenario(*World) : std::nullopt;
    if (!Scenario)
        return std::nullopt;

    const TScenarioHeader& Header = Scenario->Header;
    return TMinimapFile{
        .Path = Path,
        .Title = Header.Title,
        .Author = Header.Author,
        .WizardCount = Header.WizardCount,
        .PlayCode = Header.PlayCode,
        .GiveCode = Header.GiveCode,
        .StoryKey = Header.StoryKey,
        .Banner = DecodeBanner(*Banner, Path),
    };
}

} // namespace

TMinimapListBrowser::TMinimapListBrowser(TMinimapFiles& ScenarioList, const TPath& ProgramFolder,
                                         TScanPauses ScanPauses)
    : List(ScenarioList), Folder(ProgramFolder / ScenarioFolderName), Pauses(ScanPauses),
      Thread([this](const std::stop_token& Stop) { Run(Stop); })
{}

void TMinimapListBrowser::SetScenarioBrowsing(bool Browsing)
{
    const std::scoped_lock Hold(BrowsingLock);
    ScenarioBrowsing = Browsing;
    BrowsingChanged.notify_all();
}

void TMinimapListBrowser::Run(const std::stop_token& Stop)
{
    while (AwaitBrowsing(Stop))
        Scan(Stop);
}

bool TMinimapListBrowser::AwaitBrowsing(const std::stop_token& Stop)
{
    std::unique_lock Hold(BrowsingLock);
    BrowsingChanged.wait(Hold, Stop, [this] { return ScenarioBrowsing; });
    return !Stop.stop_requested();
}

bool TMinimapListBrowser::Pause(std::chrono::milliseconds Length, const std::stop_token& Stop)
{
    std::unique_lock Hold(BrowsingLock);
    BrowsingChanged.wait_for(Hold, Stop, Length, [this] { return !ScenarioBrowsing; });
    return ScenarioBrowsing && !Stop.stop_requested();
}

void TMinimapListBrowser::Scan(const std::stop_token& Stop)
{
    const TArchives Found = FindArchives();
    RemoveOutdated(Found);
    if (Pause(Pauses.AfterPhase, Stop) && AddNew(Found, Stop))
        Pause(Pauses.AfterScan, Stop);
}

TMinimapListBrowser::TArchives TMinimapListBrowser::FindArchives() const
{
    TArchives Found;
    std::error_code FolderError;
    for (std::filesystem::directory_iterator Entry(Folder, FolderError), End; !FolderError && Entry != End;
         Entry.increment(FolderError)) {
        if (!SameText(Entry->path().extension().string(), ScenarioExtension))
            continue;

        // A file may go at any moment; reading it will then fail, whatever its stamp says.
        std::error_code Ignored;
        if (Entry->is_regular_file(Ignored))
            Found[Entry->path()] = {Entry->last_write_time(Ignored), Entry->file_size(Ignored)};
    }
    return Found;
}

void TMinimapListBrowser::RemoveOutdated(const TArchives& Found)
{
    for (auto Entry = Listed.begin(); Entry != Listed.end();) {
        const auto Now = Found.find(Entry->first);
        if (Now != Found.end() && Now->second == Entry->second) {
            ++Entry;
        } else {
            List.Delete(Entry->first);
            Entry = Listed.erase(Entry);
        }
    }
}

bool TMinimapListBrowser::AddNew(const TArchives& Found, const std::stop_token& Stop)
{
    for (const auto& [Path, Stamp] : Found) {
        if (Listed.contains(Path))
            continue;
        if (std::optional<TMinimapFile> File = ReadMinimapFile(Path)) {
            List.Add(std::move(*File));
            Listed[Path] = Stamp;
        }
        if (!Pause(Pauses.AfterArchive, Stop))
            return false;
    }
    return true;
}

} // namespace Game
