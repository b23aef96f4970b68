#include "Game/Core/Engine/Scripts/ReportRow.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

constexpr int ControllerSymbol = 3;

} // namespace

TReportRow::TReportRow(TEngine& OwnEngine, TVec2 OwnSize, std::vector<int> OwnShortColumns,
                       std::vector<int> OwnLongColumns)
    : TPresentScript(OwnEngine), Size(OwnSize), ShortColumns(std::move(OwnShortColumns)),
      LongColumns(std::move(OwnLongColumns)), Emblem(Engine.Random(CellColorCount))
{
    SetDrawOrder(Engine.Random(65536));
}

void TReportRow::Place(int Index, float Top, float Overshoot, float SlideSeconds, float ShowSeconds)
{
    const int HalfWidth = Engine.Frame.Width() / 2;
    const TVec2 Way(std::copysign(HalfWidth, Overshoot) + Overshoot, 0);
    ShowPosition = {HalfWidth, Top + Size.Y * Index};
    Motion = {.StartOffset = Way, .EndOffset = -Way};
    Timing = {0.15f * Index, SlideSeconds, ShowSeconds, SlideSeconds};
}

TFace TReportRow::Cell(int Column) const
{
    return {FirstCell.Centre + TVec2(FacePitch * Column, 0), FaceSize, FirstCell.Alpha};
}

void TReportRow::DrawWizard(int Icon, TCellColor Color, std::string_view Name)
{
    for (const TFaceLayer Part : {TFaceLayer::Picture, TFaceLayer::Border})
        DrawDiagFace(Engine, Cell(0), Icon, ShadesOf(Color), Part);
    DrawLongFace(Engine, Cell(1), 0);
    DrawLongFaceText(Engine, Cell(1), Name, ShadesOf(Color));
    DrawLongFaceBorder(Engine, Cell(1));
}

void TReportRow::DrawSymbolCell(int Column, int Symbol, const std::function<void(const TFace&)>& DrawContent)
{
    DrawDiagFaceSymbol(Engine, Cell(Column), Symbol);
    DrawContent(Cell(Column));
    DrawDiagFaceBorder(Engine, Cell(Column));
}

void TReportRow::DrawControllerCell(int Column, int ControlKind)
{
    DrawSymbolCell(Column, ControllerSymbol,
                   [&](const TFace& Face) { DrawControllerIcon(Engine, Face.Centre, ControlKind, Face.Alpha); });
}

void TReportRow::DrawStrengthCell(int Column, int Strength)
{
    // An odd strength lies between two icons, and shows the stronger one faintly behind the weaker.
    constexpr int EasyIcon = 3;
    constexpr int StrongestIcon = 5;
    const int Icon = std::min(EasyIcon + std::max(Strength, 0) / 2, StrongestIcon);
    const bool Apart = Strength == 1;
    DrawSymbolCell(Column, ControllerSymbol, [&](const TFace& Face) {
        if (Strength % 2 == 1)
            DrawControllerIcon(Engine, Face.Centre + TVec2(0, Apart ? 4 : 0), std::min(Icon + 1, StrongestIcon),
                               Face.Alpha / 2);
        DrawControllerIcon(Engine, Face.Centre - TVec2(0, Apart ? 10 : 0), Icon, Face.Alpha);
    });
}

void TReportRow::DrawTeamCell(int Column, int Symbol, int Team)
{
    DrawSymbolCell(Column, Symbol, [&](const TFace& Face) {
        DrawTeamIcon(Engine, Face.Centre, Team < 0 ? Emblem : Team, Face.Alpha,
                     TerritoryColor(Team < 0 ? CellColor::Brown : Team));
    });
}

void TReportRow::DrawItemCell(int Column, int Symbol, int Item)
{
    DrawSymbolCell(Column, Symbol, [&](const TFace& Face) {
        if (Item >= 0)
            DrawMiniItemIcon(Engine, Face.Centre, Item, Face.Alpha);
    });
}

void TReportRow::DrawPresent(TVec2 At, float Opacity, float Zoom)
{
    FirstCell = {At + TVec2(0.75f * FaceSize.X - Size.X * Zoom / 2, 0), FaceSize, Opacity};
    DrawReportRowBack(Engine, At, Size * Zoom, Opacity);
    for (const int Column : ShortColumns)
        DrawDiagFaceGlow(Engine, Cell(Column));
    for (const int Column : LongColumns)
        DrawLongFaceGlow(Engine, Cell(Column));
    DrawCells();
}

} // namespace Game
