#include "Game/Core/Engine/GameMusicScheduler.h"

#include "Base/Lists.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

namespace {

struct TTrack {
    std::string_view FileName;
    float Volume;
};

constexpr TTrack Tracks[] = {
    {"BeautifulMoon.ogg", 1.0f}, {"Dreamality.ogg", 1.0f}, {"OdeToTheStars.ogg", 0.8f},
    {"Somnambulism.ogg", 0.8f},  {"StarDust.ogg", 0.9f},   {"Starlined-Horizon.ogg", 0.8f},
    {"Eclipse.ogg", 0.85f},
};

constexpr int CaptionHeight = 34;

} // namespace

TMusicScheduler::TMusicScheduler(TEngine& OwnEngine)
    : TGameScreen(OwnEngine), Playlist(Engine.Music, Engine.Random), MusicPath(Engine.Archives.Folder / "music")
{
    On(Events.EventProcess, Priority::Normal, &TMusicScheduler::ProcessEvent);
    On(Events.EventRender, Layer::MusicCaption, &TMusicScheduler::RenderEvent);
    On(Events.EventKeyDown, Priority::SystemKeys, &TMusicScheduler::KeyDownEvent);
}

void TMusicScheduler::ProcessEvent()
{
    if (!Engine.Sound.Ready())
        return;
    Engine.Music.Update();
    FollowGameMode();

    const bool KindChanged = std::exchange(Kind, MusicKind()) != MusicKind();
    if (!HasMusicFolder())
        ScheduleOwnMusic(KindChanged);
    else if (!Engine.Music.IsPlaying() && Kind != TMusicKind::Silence)
        ShowTrackTitle(Playlist.PlayNext());

    CaptionAlpha.Follow(PresentScriptsExist(Root) && !PresentScriptsLeaving(Root), 4, 4);
    Root.UpdateTree();
}

void TMusicScheduler::RenderEvent()
{
    if (!CaptionAlpha.IsZero()) {
        const TRect Band{0, CaptionY, Frame.Width(), CaptionHeight};
        DrawPatternPanel(Engine, Band, {{0x80505050, 0x80404040}, {0x80585858, 0x80484848}}, CaptionAlpha.Fraction());
        Canvas.Outline(Band, AtAlpha(0x30808080, CaptionAlpha.Value));
    }
    Root.RenderTree();
}

bool TMusicScheduler::KeyDownEvent(TKeyDown Press)
{
    if (!HasMusicFolder() || Press.Ctrl || (Press.Key != Key::PageUp && Press.Key != Key::PageDown))
        return false;
    ShowTrackTitle(Press.Key == Key::PageUp ? Playlist.PlayPrevious() : Playlist.PlayNext());
    return true;
}

TMusicScheduler::TMusicKind TMusicScheduler::MusicKind() const
{
    if (Silenced)
        return TMusicKind::Silence;
    switch (Frame.GameMode) {
    case ModeLoadFailed:
    case ModeScenarioFailed: return TMusicKind::Silence;
    case ModeMainMenu:
    case ModeSelectScenario:
    case ModeSaveGame:
    case ModeLoadGame:
    case ModeLogo: return TMusicKind::Shine;
    case ModeVictory:
    case ModeWizardSetup:
    case ModeRankings:
    case ModeUnlocked: return TMusicKind::Sparkle;
    default: return TMusicKind::Tracks;
    }
}

void TMusicScheduler::FollowGameMode()
{
    if (std::exchange(LastMode, Frame.GameMode) != Frame.GameMode)
        FadeOutPresentScripts(Root, 1);
}

void TMusicScheduler::ScheduleOwnMusic(bool KindChanged)
{
    if (!KindChanged && Engine.Music.IsPlaying())
        return;
    if (Kind == TMusicKind::Tracks)
        PlayRandomTrack();
    else if (Kind == TMusicKind::Sparkle)
        Engine.Music.Play(MusicPath / "Sparkle.ogg", 0.5f, 0.9f);
    else if (Kind == TMusicKind::Shine)
        Engine.Music.Play(MusicPath / "Shine.ogg", 0.5f, KindChanged ? 0.7f : 0.9f);
}

void TMusicScheduler::PlayRandomTrack()
{
    std::vector<int> Candidates = Sequence(CountOf(Tracks));
    std::erase_if(Candidates, [this](int Track) { return Contains(LastTracks, Track); });
    const int Chosen = Engine.Random.Pick(Candidates);
    Engine.Music.Play(MusicPath / Tracks[Chosen].FileName, 1, Tracks[Chosen].Volume);
    LastTracks = {LastTracks[1], Chosen};
}

void TMusicScheduler::ShowTrackTitle(const std::string& Caption)
{
    CaptionY = Round(Frame.Height() * 0.01) - 2;
    if (Caption.empty() || !Engine.Music.IsAudible())
        return;
    const TFont& Font = Engine.Fonts.ErasBk18;
    FadeOutPresentScripts(Root, 0.5f);
    AddGrowTitle(Root, {.Text = Shortened(Caption, Font, Frame.Width() - 80, 1),
                        .Font = Font,
                        .Colors = {0xA0FFFFFF, 0xA0A0A0A0},
                        .Centre = {Frame.Width() / 2, CaptionY + 18},
                        .Timing = {.AppearSeconds = 0.5f, .ShowSeconds = 4, .DisappearSeconds = 1},
                        .LetterDelayStep = 0.02f});
}

} // namespace Game
