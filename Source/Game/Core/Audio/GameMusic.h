#pragma once

#include "Game/Core/Audio/GameSound.h"

namespace Game {

/// Plays one piece of music at a time: a new one waits until the old one has faded out.
class TGameMusic {
public:
    explicit TGameMusic(TGameSound& OwnSound) : Sound(OwnSound) {}

    /// Replaces what plays; false when nothing new was queued. Does nothing while music could not be heard.
    bool Play(const TPath& FileName, float FadeSeconds, float Volume);
    /// Queues a file behind the others; false when it cannot be opened.
    bool AddTrack(const TPath& FileName, float Volume);
    /// Fades out what plays and drops what waits.
    void FadeOutAll(float Seconds);
    /// Applies changed volume factors to the music that plays or waits.
    void UpdateVolume();

    /// There is a device, and neither the master nor the music volume is zero.
    bool IsAudible() const;
    /// A track plays or fades out. One that only waits does not count, so call Update between two questions.
    bool IsPlaying() const;

    /// Once a tick: frees the tracks that are over and starts the next.
    void Update();

private:
    enum class TTrackState { Queued, Playing, FadingOut, Dropped };

    struct TTrack {
        std::unique_ptr<TAudioStream> Stream;
        TTrackState State;
        float Volume;

        bool IsOver() const;
    };

    void ApplyVolume(TTrack& Track) const;

    TGameSound& Sound;
    std::vector<TTrack> Tracks;
};

} // namespace Game
