#pragma once

#include "Game/Core/Engine/Drawing/ReportDrawing.h"
#include "Game/Core/Engine/Scripts/PresentScript.h"
#include "Shared/Maps/ColorTypes.h"

namespace Game {

/// One player's line of a report, which slides in from one side of the screen and out to the other.
/// A subclass says which cells it has; every cell comes with its border.
class TReportRow : public TPresentScript {
public:
    /// Makes this the row `Index` of a table whose first row is centred at the height `Top`. It starts
    /// `Overshoot` pixels beyond the right edge, or beyond the left one when that is negative.
    void Place(int Index, float Top, float Overshoot, float SlideSeconds, float ShowSeconds);

protected:
    /// The columns are those at which short and long cells start.
    TReportRow(TEngine& OwnEngine, TVec2 OwnSize, std::vector<int> OwnShortColumns, std::vector<int> OwnLongColumns);

    virtual void DrawCells() = 0;

    TFace Cell(int Column) const;

    /// The portrait in column 0 and the name over columns 1 and 2.
    void DrawWizard(int Icon, TCellColor Color, std::string_view Name);

    /// A short cell around whatever `DrawContent` puts at its centre.
    void DrawSymbolCell(int Column, int Symbol, const std::function<void(const TFace&)>& DrawContent);

    void DrawControllerCell(int Column, int ControlKind);

    /// For a computer player that has no pawn: its strength 0..5 as one or two of the computer's icons.
    void DrawStrengthCell(int Column, int Strength);

    /// A player of team -1 gets this row's own random emblem.
    void DrawTeamCell(int Column, int Symbol, int Team);

    /// Empty for item -1.
    void DrawItemCell(int Column, int Symbol, int Item);

private:
    void DrawPresent(TVec2 At, float Opacity, float Zoom) override;

    const TVec2 Size;
    const std::vector<int> ShortColumns;
    const std::vector<int> LongColumns;
    const int Emblem;
    TFace FirstCell;
};

} // namespace Game
