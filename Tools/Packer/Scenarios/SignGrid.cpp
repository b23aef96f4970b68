#include "Packer/Scenarios/SignGrid.h"

#include "Base/Lists.h"
#include "Base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Packer {
namespace {

constexpr int Indentation = 4;

std::vector<std::string_view> DrawnRows(std::string_view Drawing)
{
    std::vector<std::string_view> Rows = Split(Drawing, '\n');
    while (!Rows.empty() && Trim(Rows.back()).empty())
        Rows.pop_back();
    while (!Rows.empty() && Trim(Rows.front()).empty())
        Rows.erase(Rows.begin());
    return Rows;
}

std::vector<std::string> ReadRow(std::string_view Line, int Row, int Pitch)
{
    const int Margin = Indentation + Row % 2 * Pitch / 2;
    std::vector<std::string> Cells;
    for (std::size_t Start = Line.find_first_not_of(' '); Start != Line.npos;) {
        const std::string_view Signs = Line.substr(Start, Line.find(' ', Start) - Start);
        const int Offset = static_cast<int>(Start) - Margin;
        const TPoint Pos{std::max(Offset, 0) / Pitch, Row};
        if (Offset < 0 || Offset % Pitch != 0 || std::ssize(Signs) > Pitch / 2)
            throw TCellError(Pos, fmt::format("\"{}\" is out of line", Signs));

        Cells.resize(Pos.X);
        Cells.emplace_back(Signs);
        Start = Line.find_first_not_of(' ', Start + Signs.size());
    }
    return Cells;
}

} // namespace

TCellError::TCellError(TPoint Pos, const std::string& Reason)
    : runtime_error(fmt::format("row {}, cell {}: {}", Pos.Y + 1, Pos.X + 1, Reason))
{}

TGrid<std::string> ReadSignGrid(std::string_view Drawing, int Pitch)
{
    std::vector<std::vector<std::string>> Rows;
    int Width = 0;
    for (const std::string_view Line : DrawnRows(Drawing)) {
        Rows.push_back(ReadRow(Line, CountOf(Rows), Pitch));
        Width = std::max(Width, CountOf(Rows.back()));
    }
    if (Rows.empty())
        throw std::runtime_error("the <board> is missing or empty");

    TGrid<std::string> Grid({Width, CountOf(Rows)});
    for (const TPoint Pos : Grid.Positions())
        if (IsIndexOf(Pos.X, Rows[Pos.Y]))
            Grid[Pos] = Rows[Pos.Y][Pos.X];
    return Grid;
}

} // namespace Packer
