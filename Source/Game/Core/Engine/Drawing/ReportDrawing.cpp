#include "Game/Core/Engine/Drawing/ReportDrawing.h"

#include "Base/Text.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

// Patterns of the three cell sheets.
constexpr int PlainFrame = 0;
constexpr int BorderFrame = 1;
constexpr int FirstFaceFrame = 2;
constexpr int FirstPictureFrame = 6;

/// A picture that belongs to a cell of full size: how large it is and how far right of the centre.
struct TFaceShape {
    TVec2 Size;
    float Shift;
};

constexpr TFaceShape Short{FaceSize, 0};
constexpr TFaceShape ShortGlow{{125, 60}, 0};
constexpr TFaceShape Long{{168, 32}, 36};
constexpr TFaceShape LongGlow{{200, 60}, 35};
constexpr TFaceShape Huge{{456, 32}, 180};
constexpr TFaceShape HugeGlow{{488, 60}, 177};

TVec2 ScaleOf(const TFace& Face)
{
    return {Face.Size.X / FaceSize.X, Face.Size.Y / FaceSize.Y};
}

void DrawShape(TEngine& Engine, const TFace& Face, const TFaceShape& Shape, const TImage& Image, int Pattern,
               const TCornerColors& Colors = White)
{
    const TVec2 Scale = ScaleOf(Face);
    Engine.Canvas.Draw(Image, Pattern, TQuad::Around(Face.Centre + TVec2(Shape.Shift * Scale.X, 0), Shape.Size * Scale),
                       Faded(Colors, Face.Alpha));
}

void DrawText(TEngine& Engine, const TFace& Face, TVec2 Offset, float Room, std::string_view Text, TGradient Colors,
              bool Shorten)
{
    const TFont& Font = Engine.Fonts.ErasBk15;
    const float Scale = ScaleOf(Face).X;
    const std::string Shown = Shorten ? Shortened(Trim(Text), Font, Room, 2) : std::string(Trim(Text));
    Font.DrawCentred(Engine.Canvas, Shown, Face.Centre + Offset * Scale, Colors, Face.Alpha, Scale);
}

void DrawBackdrop(TEngine& Engine, const TImage& Image, float Alpha, float Scale)
{
    Engine.Canvas.Draw(Image, 0, TQuad::Around(Engine.Frame.Centre(), BackdropSide(Engine.Frame) * Scale),
                       Faded(White, Alpha));
}

} // namespace

void DrawDiagFace(TEngine& Engine, const TFace& Face, int Picture, TGradient Gradient, TFaceLayer Part,
                  TColor GlowColor, TColor BorderColor)
{
    const auto Wanted = [Part](TFaceLayer Candidate) { return Part == TFaceLayer::All || Part == Candidate; };
    if (Wanted(TFaceLayer::Glow))
        DrawDiagFaceGlow(Engine, Face, GlowColor);
    if (Wanted(TFaceLayer::Picture)) {
        DrawDiagFaceGradient(Engine, Face, Gradient);
        DrawDiagFacePicture(Engine, Face, Picture);
    }
    if (Wanted(TFaceLayer::Border))
        DrawDiagFaceBorder(Engine, Face, BorderColor);
}

void DrawDiagFaceGlow(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, ShortGlow, Engine.Images.FaceGlow, 0, Color);
}

void DrawDiagFaceGradient(TEngine& Engine, const TFace& Face, TGradient Gradient)
{
    DrawShape(Engine, Face, Short, Engine.Images.DiagFaces, PlainFrame, Gradient);
}

void DrawDiagFacePicture(TEngine& Engine, const TFace& Face, int Picture)
{
    DrawShape(Engine, Face, Short, Engine.Images.DiagFaces, FirstPictureFrame + Picture);
}

void DrawDiagFaceSymbol(TEngine& Engine, const TFace& Face, int Symbol)
{
    DrawShape(Engine, Face, Short, Engine.Images.DiagFaces, FirstFaceFrame + Symbol);
}

void DrawDiagFaceBorder(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, Short, Engine.Images.DiagFaces, BorderFrame, Color);
}

void DrawLongFaceGlow(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, LongGlow, Engine.Images.LongGlow, 0, Color);
}

void DrawLongFace(TEngine& Engine, const TFace& Face, int Kind)
{
    DrawShape(Engine, Face, Long, Engine.Images.LongDesc, FirstFaceFrame + Kind);
}

void DrawLongFaceBorder(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, Long, Engine.Images.LongDesc, BorderFrame, Color);
}

void DrawHugeFaceGlow(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, HugeGlow, Engine.Images.HugeGlow, 0, Color);
}

void DrawHugeFace(TEngine& Engine, const TFace& Face, int Kind)
{
    DrawShape(Engine, Face, Huge, Engine.Images.HugeDiag, FirstFaceFrame + Kind);
}

void DrawHugeFaceBorder(TEngine& Engine, const TFace& Face, TColor Color)
{
    DrawShape(Engine, Face, Huge, Engine.Images.HugeDiag, BorderFrame, Color);
}

void DrawFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors, bool Shorten)
{
    DrawText(Engine, Face, {0, 0}, 58, Text, Colors, Shorten);
}

void DrawLongFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors, bool Shorten)
{
    DrawText(Engine, Face, {34, 0}, 120, Text, Colors, Shorten);
}

void DrawHugeFaceText(TEngine& Engine, const TFace& Face, std::string_view Text, TGradient Colors)
{
    DrawText(Engine, Face, {178, 1}, 410, Text, Colors, true);
}

void DrawShadowedIcon(TEngine& Engine, TVec2 Centre, const TImage& Image, int Pattern, float Alpha, TColor Color)
{
    DrawShadowed(Engine, Image, Pattern, {Centre - TVec2(23, 20), {45, 40}}, Alpha, Color);
}

void DrawMiniItemIcon(TEngine& Engine, TVec2 Centre, int Item, float Alpha)
{
    DrawShadowedIcon(Engine, Centre, Engine.Images.MiniItems, MiniItemFrame::FirstItem + Item, Alpha);
}

void DrawControllerIcon(TEngine& Engine, TVec2 Centre, int Kind, float Alpha)
{
    const TImage& Image = Engine.Images.Controllers;
    DrawShadow(Engine, Image, Kind, {Centre - TVec2(22, 19), {43, 39}}, Alpha / 2);
    Engine.Canvas.Draw(Image, Kind, {Centre - TVec2(21, 18), {41, 36}}, Faded(White, Alpha));
}

void DrawTeamIcon(TEngine& Engine, TVec2 Centre, int Team, float Alpha, TColor Color)
{
    DrawShadowedIcon(Engine, Centre, Engine.Images.TeamIcons, Team, Alpha, MixColors(Color, Black, 64));
}

void DrawReportRowBack(TEngine& Engine, TVec2 Centre, TVec2 Size, float Alpha)
{
    const TBox Row = TBox::Around(Centre, Size);
    const TVec2 End(std::min(32.0f, Size.X / 2), Size.Y);
    const auto [Top, Bottom] = Faded(TGradient{0x20B4AEBD, 0x20786E87}, Alpha);
    const TColor ClearTop = WithAlpha(Top, 0);
    const TColor ClearBottom = WithAlpha(Bottom, 0);

    Engine.Canvas.Fill({Row.TopLeft, End}, {ClearTop, Top, Bottom, ClearBottom});
    Engine.Canvas.Fill(TQuad::Around(Centre, {Size.X - 2 * End.X, Size.Y}), {Top, Bottom});
    Engine.Canvas.Fill({Row.BottomRight() - End, End}, {Top, ClearTop, ClearBottom, Bottom});
}

float BackdropSide(const TFrameState& Frame)
{
    return Frame.Height() < 512 ? Round(0.9f * Frame.Height()) : 512;
}

void DrawDragonBackdrop(TEngine& Engine, float Alpha, float Scale)
{
    DrawBackdrop(Engine, Engine.Images.Dragon, Alpha, Scale);
}

void DrawGiftBoxBackdrop(TEngine& Engine, float Alpha, float Scale)
{
    DrawBackdrop(Engine, Engine.Images.GiftBox, Alpha, Scale);
}

void DrawAlertBackdrop(TEngine& Engine, float Alpha, float Scale)
{
    DrawBackdrop(Engine, Engine.Images.Alert, Alpha, Scale);
}

} // namespace Game
