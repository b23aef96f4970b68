#pragma once

#include "Game/Core/Engine/Engine.h"

// The slanted cells of which reports and menus are made. A cell is placed by its centre and by the
// size that a short one has; long and huge cells reach out to the right of that.

namespace Game {

inline constexpr TVec2 FaceSize{96, 32};

/// From the centre of one full-sized cell to the next.
inline constexpr float FacePitch = 71;

inline constexpr TColor FaceGlowColor = 0xA0FFFFFF;

/// Where a cell is and how visible.
struct TFace {
    TVec2 Centre;
    TVec2 Size = FaceSize;
    float Alpha = 1;

    TFace Faded(float Opacity) const { return {Centre, Size, Alpha * Opacity}; }
};

/// The parts of a portrait cell, for screens that draw all glows before all faces.
enum class TFaceLayer { All = -1, Glow, Picture, Border };

void DrawDiagFace(TEngine& Engine, const TFace& Face, int Picture, TGradient Gradient,
                  TFaceLayer Part = TFaceLayer::All, TColor GlowColor = FaceGlowColor, TColor BorderColor = White);
void DrawDiagFaceGlow(TEngine& Engine, const TFace& Face, TColor Color = FaceGlowColor);
void DrawDiagFaceGradient(TEngine& Engine, const TFace& Face, TGradient Gradient);
void DrawDiagFacePicture(TEngine& Engine, const TFace& Face, int Picture);
void DrawDiagFaceSymbol(TEngine& Engine, const TFace& Face, int Symbol);
void DrawDiagFaceBorder(TEngine& Engine, const TFace& Face, TColor Color = White);

void DrawLongFaceGlow(TEngine& Engine, const TFace& Face, TColor Color = FaceGlowColor);
void DrawLongFace(TEngine& Engine, const TFace& Face, int Kind);
void DrawLongFaceBorder(TEngine& Engine, const TFace& Face, TColor Color = White);

void DrawHugeFaceGlow(TEngine& Engine, const TFace& Face, TColor Color = FaceGlowColor);
void DrawHugeFace(TEngine& Engine, const TFace& Face, int Kind);
void DrawHugeFaceBorder(TEngine& Engine, const TFace& Face, TColor Color = White);

// Texts grow with their cell, and are shortened to fit it.
void DrawFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors, bool Shorten = true);
void DrawLongFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors, bool Shorten = true);
void DrawHugeFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors);

void DrawShadowedIcon(TEngine& Engine, TVec2 Centre, const TImage& Image, int Pattern, float Alpha,
                      TColor Color = White);
void DrawMiniItemIcon(TEngine& Engine, TVec2 Centre, int Item, float Alpha);
void DrawControllerIcon(TEngine& Engine, TVec2 Centre, int Kind, float Alpha);
void DrawTeamIcon(TEngine& Engine, TVec2 Centre, int Team, float Alpha, TColor Color);

/// The faint band behind a row of cells.
void DrawReportRowBack(TEngine& Engine, TVec2 Centre, TVec2 Size, float Alpha);

/// The side of the square picture behind a report.
float BackdropSide(const TFrameState& Frame);

void DrawDragonBackdrop(TEngine& Engine, float Alpha, float Scale = 1);
void DrawGiftBoxBackdrop(TEngine& Engine, float Alpha, float Scale = 1);
void DrawAlertBackdrop(TEngine& Engine, float Alpha, float Scale = 1);

} // namespace Game
