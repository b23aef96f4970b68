#pragma once

#include "Game/Core/Audio/GamePlaylist.h"
#include "Game/Core/Engine/Level.h"
#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// Decides what music plays: the game's own tracks and jingles by screen, or the player's music folder
/// with each title shown in a band at the top.
class TMusicScheduler : public TGameScreen {
public:
    explicit TMusicScheduler(TEngine& OwnEngine);

    TPlaylist Playlist;

    /// The game is about to end: nothing new starts.
    bool Silenced = false;

private:
    enum class TMusicKind { None, Tracks, Sparkle, Shine, Silence };

    void ProcessEvent();
    void RenderEvent();
    bool KeyDownEvent(TKeyDown Press);

    bool HasMusicFolder() const { return !Engine.Settings.MusicFolder.empty(); }
    TMusicKind MusicKind() const;
    void FollowGameMode();
    void ScheduleOwnMusic(bool KindChanged);
    void PlayRandomTrack();
    void ShowTrackTitle(const std::string& Caption);

    TScriptObject Root{Engine};
    const TPath MusicPath;
    std::array<int, 2> LastTracks{-1, -1};
    TMusicKind Kind = TMusicKind::None;
    std::optional<TGameMode> LastMode;
    TLevel CaptionAlpha;
    int CaptionY = -1;
};

} // namespace Game
