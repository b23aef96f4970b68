#include "Game/Core/Audio/GameMusic.h"

#include <algorithm>

namespace Game {

bool TGameMusic::Play(const TPath& FileName, float FadeSeconds, float Volume)
{
    if (!IsAudible())
        return false;
    FadeOutAll(FadeSeconds);
    return AddTrack(FileName, Volume);
}

bool TGameMusic::AddTrack(const TPath& FileName, float Volume)
{
    std::unique_ptr<TAudioStream> Stream = Sound.OpenStream(FileName);
    if (!Stream)
        return false;
    Tracks.push_back({std::move(Stream), TTrackState::Queued, Volume});
    ApplyVolume(Tracks.back());
    return true;
}

void TGameMusic::FadeOutAll(float Seconds)
{
    for (TTrack& Track : Tracks) {
        if (Track.State == TTrackState::Queued) {
            Track.State = TTrackState::Dropped;
        } else if (Track.State == TTrackState::Playing) {
            Track.State = TTrackState::FadingOut;
            Track.Stream->SlideVolume(0, Seconds);
        }
    }
}

void TGameMusic::UpdateVolume()
{
    for (TTrack& Track : Tracks)
        if (Track.State == TTrackState::Playing || Track.State == TTrackState::Queued)
            ApplyVolume(Track);
}

bool TGameMusic::IsAudible() const
{
    return Sound.Ready() && Sound.MasterVolume > 0 && Sound.MusicVolume > 0;
}

bool TGameMusic::IsPlaying() const
{
    return std::ranges::any_of(Tracks, [](const TTrack& Track) {
        return Track.State == TTrackState::Playing || Track.State == TTrackState::FadingOut;
    });
}

void TGameMusic::Update()
{
    std::erase_if(Tracks, [](const TTrack& Track) { return Track.IsOver(); });
    if (Tracks.empty() || IsPlaying())
        return;
    Tracks.front().Stream->Play();
    Tracks.front().State = TTrackState::Playing;
}

bool TGameMusic::TTrack::IsOver() const
{
    if (State == TTrackState::Playing)
        return !Stream->IsPlaying();
    if (State == TTrackState::FadingOut)
        return Stream->Volume() <= 0;
    return State == TTrackState::Dropped;
}

void TGameMusic::ApplyVolume(TTrack& Track) const
{
    Track.Stream->SetVolume(Sound.MasterVolume * Sound.MusicVolume * Track.Volume);
}

} // namespace Game
