#pragma once

#include "Framework/Image.h"

/// The sheets from which a combat board is drawn, in the game and in the map editor.
struct TBoardImages {
    TImage Crystals;
    TImage BgCrystals;
    TImage Reflection;
    TImage Reflection2;
    TImage BgReflection;
    TImage Artifacts;
    TImage Specular;
};

/// The patterns of "crystals.image".
namespace CrystalFrame {
constexpr int Blank = 0;
constexpr int FirstCell = 1;
constexpr int LastCell = 5;
constexpr int FirstGem = 6;
constexpr int FirstGemGlow = 11;

constexpr int OfCell(int Variant)
{
    return std::min(FirstCell + Variant, LastCell);
}
} // namespace CrystalFrame

/// The patterns of "bgcrystals.image"; each run is in the order of `TSlotContent`.
namespace SlotFrame {
constexpr int Overlay = 0;
constexpr int FirstBase = 1;
constexpr int FirstContent = 11;
constexpr int FirstGlow = 21;
} // namespace SlotFrame

/// The patterns of "artifacts.image".
namespace ArtifactFrame {
constexpr int Base = 0;
constexpr int Glass = 1;
constexpr int FirstKind = 2;
} // namespace ArtifactFrame
