#include "Game/Core/Audio/GamePlaylist.h"

#include "Base/Lists.h"

#include <algorithm>
#include <array>

#include <utility>

namespace fs = std::filesystem;

namespace Game {

namespace {

constexpr std::array<std::string_view, 4> MusicExtensions{".mp3", ".ogg", ".wav", ".aiff"};
constexpr float FadeSeconds = 0.5f;

/// As much of the folder as can be read, sorted by name.
std::vector<TPath> ListFolder(const TPath& Folder)
{
    std::vector<TPath> Entries;
    std::error_code Error;
    for (fs::directory_iterator Entry(Folder, Error); !Error && Entry != end(Entry); Entry.increment(Error))
        Entries.push_back(Entry->path());
    std::ranges::sort(Entries);
    return Entries;
}

bool IsMusicFile(const TPath& Entry)
{
    std::error_code Ignored;
    const bool Hidden = Entry.filename().string().starts_with('.');
    return !Hidden && Contains(MusicExtensions, Entry.extension().string()) && fs::is_regular_file(Entry, Ignored);
}

} // namespace

bool TPlaylist::Scan(const TPath& Folder, const TScanProgress& Progress)
{
    FileNames.clear();
    std::set<TPath> Visited;
    ScanFolder(Folder, Progress, Visited);
    ShuffleAll();
    Position = -1;
    return !FileNames.empty();
}

std::string TPlaylist::PlayNext()
{
    if (CurrentOrder.empty())
        return {};
    if (++Position >= CountOf(CurrentOrder)) {
        PreviousOrder = std::exchange(CurrentOrder, std::exchange(NextOrder, NewOrder()));
        Position = 0;
    }
    return PlayCurrent();
}

std::string TPlaylist::PlayPrevious()
{
    if (CurrentOrder.empty())
        return {};
    if (--Position < 0) {
        NextOrder = std::exchange(CurrentOrder, std::exchange(PreviousOrder, NewOrder()));
        Position = CountOf(CurrentOrder) - 1;
    }
    return PlayCurrent();
}

void TPlaylist::ScanFolder(const TPath& Folder, const TScanProgress& Progress, std::set<TPath>& Visited)
{
    // Links can lead to a folder twice, or in a circle.
    std::error_code Error;
    const TPath RealFolder = fs::canonical(Folder, Error);
    if (Error || !Visited.insert(RealFolder).second)
        return;

    if (Progress)
        Progress(Folder);
    const std::vector<TPath> Entries = ListFolder(Folder);
    AddFolderFiles(Entries);
    for (const TPath& Entry : Entries)
        if (fs::is_directory(Entry, Error))
            ScanFolder(Entry, Progress, Visited);
}

void TPlaylist::AddFolderFiles(const std::vector<TPath>& Entries)
{
    std::ranges::copy_if(Entries, std::back_inserter(FileNames), IsMusicFile);
}

void TPlaylist::ShuffleAll()
{
    PreviousOrder = NewOrder();
    CurrentOrder = NewOrder();
    NextOrder = NewOrder();
}

TPlaylist::TOrder TPlaylist::NewOrder()
{
    TOrder Order = Sequence(CountOf(FileNames));
    Random.Shuffle(Order);
    return Order;
}

std::string TPlaylist::PlayCurrent()
{
    const TPath& FileName = FileNames[CurrentOrder[Position]];
    if (!Music.Play(FileName, FadeSeconds, 1))
        return {};
    return std::to_string(Position + 1) + ". " + FileName.filename().string();
}

} // namespace Game
