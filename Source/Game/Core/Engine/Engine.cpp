#include "Game/Core/Engine/Engine.h"

namespace Game {

TEngine::TEngine(TEnvironment Environment)
    : Settings(std::move(Environment.Settings)), Window(Environment.Window), Canvas(Window.Canvas()),
      Keyboard(Environment.Keyboard), Launcher(Environment.Launcher), Store(Environment.Store),
      Clock(std::move(Environment.Clock)), Random(Environment.Seed), Timer(Clock),
      Archives(std::move(Environment.ProgramFolder)), Sound(std::move(Environment.Audio), Archives)
{}

void TEngine::Play(const TSoundCue& SoundCue, float Pan)
{
    Sound.PlaySample(static_cast<int>(SoundCue.Sample), SoundCue.Frequency + Random(SoundCue.Spread), SoundCue.Volume,
                     Pan);
}

void TEngine::StopTurbo()
{
    if (std::exchange(Frame.TurboMode, false))
        Timer.Reset();
}

} // namespace Game
