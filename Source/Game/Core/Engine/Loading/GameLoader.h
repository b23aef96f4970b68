#pragma once

#include "Game/Core/Engine/Loading/GameConsole.h"

namespace Game {

class TPlaylist;

namespace MediaList {
struct TFontEntry;
}

/// Loads the fonts, images and sounds and scans the player's music, while the console shows how far
/// it has come. The first failure ends it and stays on the console.
class TGameLoader {
public:
    TGameLoader(TEngine& OwnEngine, TPlaylist& OwnPlaylist);

    /// Drops all media and loads what the console needs; false when that is not there.
    [[nodiscard]] bool Reset();

    /// Does all the work in one call, keeping the window responsive meanwhile.
    void LoadAll(bool ScanMusic);

    /// Renders a frame of the console.
    void DrawConsole();

    bool HasFinished() const { return Finished; }
    bool HasFailed() const { return Failed; }

    TConsole Console;

private:
    TImage ReadImage(std::string_view Record, unsigned Traits);
    TFont ReadFont(const MediaList::TFontEntry& Entry, const TImage& Image);

    TImage LoadMediaImage(std::string_view Record, unsigned Traits);
    bool LoadFont(const MediaList::TFontEntry& Entry);
    bool LoadSound(std::string_view Record);
    bool LoadFonts();
    bool LoadImages();
    bool LoadSounds();
    void ScanProgress(const TPath& Folder);

    /// Tells of a step and, unless it succeeded, of its failure.
    bool Report(std::string_view Name, bool Succeeded);
    void ReportFailure(std::string_view Name);
    void PumpMessages();

    TEngine& Engine;
    TPlaylist& Playlist;
    TASDb MediaArchive;
    const TFontStyles Styles;
    bool Failed = false;
    bool Finished = false;
    TDuration LastPumpTick{};
};

} // namespace Game
