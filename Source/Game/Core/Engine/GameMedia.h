#pragma once

#include "Framework/Font.h"
#include "Painting/MinimapImages.h"

namespace Game {

/// Every picture of the media archive. Each is unloaded until the loader has reached it.
struct TGameImages : TMinimapImages {
    TImage Scanline, ConsoleBack;

    // The board
    TImage Crystals, BgCrystals, Particles, Reflection, Reflection2, BgReflection, CellGlow, Artifacts, Specular;
    TImage Explosion, RailExplo, FloorCells, WhiteSmoke;

    // Pickers and panels
    TImage HexPeople, MagicPeople, SpellPeople, SpellIcons, MiscIcons, Mouse, DiagLine, KeybColor, Keyboard;

    // The world map
    TImage MiniPlayers, TurnItems;

    // Reports
    TImage DiagFaces, FaceGlow, LongDesc, LongGlow, HugeDiag, HugeGlow, TeamIcons, Controllers;
    TImage Dragon, VersusDragon, VersusSpecular, GiftBox, Alert;

    // Menus
    TImage WizardPics, MenuButtons, LargeHexGlow, MapIcons, MapIconGlow, MenuIcons, Realms, MinimapStatus;
    TImage MainItems, MainItemGlow, MiravelTitle, MiravelMiniTitle, MiravelWorld, VeluniaLogo, Unlocked, HiddenCity;

    // Backgrounds
    TImage NoiseMap, Noise, Lightning;
};

struct TGameFonts {
    TFont Tahoma8, Tahoma9b, ErasBk12, ErasBk15, ErasBd25, ErasBd40i;

    /// Loaded ahead of the others, because the start-up console is written in it.
    TFont ErasBk18;
};

/// The sound effects, in the order they are loaded.
enum class TSample {
    BlowSlot,
    BlowGem,
    BlowItem,
    BlowBook,
    CellShine,
    Dynamite,
    BombExp,
    MagicYellow,
    MagicPurple,
    MagicGreen,
    MagicRed,
    MagicBlue,
    MagicNone,
    Versus,
    Report,
    Rewards,
    ItemFocus,
    ItemClick,
    MenuOpen,
    MenuClose,
    MouseClick,
    StatusBell,
    Victory,
    DiceMove,
    MiniMove,
};

/// A sample and the way to play it: at `Frequency` Hz plus a random amount below `Spread`.
struct TSoundCue {
    TSample Sample;
    int Frequency;
    int Spread;
    float Volume;
};

/// The cues that several screens share.
namespace Cue {
inline constexpr TSoundCue Hover{TSample::ItemFocus, 43000, 2000, 0.5f};
inline constexpr TSoundCue Choose{TSample::ItemClick, 22000, 2000, 0.7f};
inline constexpr TSoundCue Dismiss{TSample::MouseClick, 21000, 2000, 0.7f};
inline constexpr TSoundCue Report{TSample::Report, 44100, 0, 0.5f};
inline constexpr TSoundCue Bell{TSample::StatusBell, 21000, 2000, 0.5f};
} // namespace Cue

} // namespace Game
