#pragma once

#include "Shared/Hex/Grid.h"

#include <stdexcept>
#include <string>

namespace Packer {

/// A fault in one cell of a drawn grid.
class TCellError : public std::runtime_error {
public:
    TCellError(TPoint Pos, const std::string& Reason);
};

/// Reads a honeycomb drawn in text. Each cell is `Pitch` columns wide and starts with its signs; odd rows are
/// pushed half a cell to the right, and all rows are indented by four. A cell left blank comes back empty.
TGrid<std::string> ReadSignGrid(std::string_view Drawing, int Pitch);

} // namespace Packer
