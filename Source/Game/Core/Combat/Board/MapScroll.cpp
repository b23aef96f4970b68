#include "Game/Core/Combat/Board/MapScroll.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {

TPoint TMapScroll::GridSize() const
{
    return Combat.Map.Cells.Size();
}

bool TMapScroll::AcceptsKeys() const
{
    // A keyboard player's fingers must not move the view in somebody else's turn.
    return Combat.Players.IsCurrentKeyboardHuman() || Combat.Players.HasNoKeyboardHuman();
}

} // namespace Game
