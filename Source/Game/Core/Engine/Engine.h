#pragma once

#include "Base/GameMath.h"
#include "Framework/FrameTimer.h"
#include "Game/Core/Audio/GameMusic.h"
#include "Game/Core/Engine/GameEvents.h"
#include "Game/Core/Engine/GameMedia.h"
#include "Game/Core/Engine/GameTypes.h"
#include "Game/Core/Engine/GameWindow.h"
#include "Platform/Keyboard/KeyboardState.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Settings/GameKeyCodes.h"
#include "Shared/Settings/GameSettings.h"
#include "Shared/Text/GameMsgs.h"

class TLauncher;
class TUserStore;

namespace Game {

/// Everything that the game takes from the world outside. The program hands in the real things,
/// a test its own.
struct TEnvironment {
    TPath ProgramFolder;
    TGameSettings Settings;
    TGameWindow& Window;
    TKeyboardState& Keyboard;
    TLauncher& Launcher;
    TUserStore& Store;

    /// Null for a silent game.
    std::unique_ptr<TAudioDevice> Audio;
    TClock Clock;
    std::uint64_t Seed;
};

/// The services and the state that every screen shares: what it draws on and with, what it plays,
/// what it reads and the events it hears. It knows neither a combat nor a campaign.
class TEngine {
public:
    explicit TEngine(TEnvironment Environment);

    /// `Pan` runs from -1 (left) to 1 (right).
    void Play(const TSoundCue& SoundCue, float Pan = 0);

    /// Ends turbo mode, if it is on, without catching up on the time it took.
    void StopTurbo();

    const TGameSettings Settings;
    TGameWindow& Window;
    TCanvas& Canvas;
    TKeyboardState& Keyboard;
    TLauncher& Launcher;
    TUserStore& Store;
    const TClock Clock;

    TRandom Random;
    TFrameTimer Timer;
    TFrameState Frame;
    TGameEvents Events;

    TArchiveAccess Archives;
    TGameMessages Phrases;
    TGameMessages Stories;
    TKeyCodes KeyCodes;
    TGameImages Images;
    TGameFonts Fonts;

    TGameSound Sound;
    TGameMusic Music{Sound};
};

} // namespace Game
