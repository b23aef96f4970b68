#pragma once

#include "Game/Core/Engine/Engine.h"

#include <deque>

namespace Game {

struct TConsoleItem {
    std::string Text;
    TGradient Colors;
};

/// The lines that tell what is being loaded at start-up, and what went wrong.
class TConsole {
public:
    explicit TConsole(TEngine& OwnEngine) : Engine(OwnEngine) {}

    int AddLine(std::string Text, TGradient Colors);
    void Clear() { Items.clear(); }

    /// Drops the oldest lines until the rest fit the screen.
    void ScrollToFit();
    void Draw() const;

    const std::deque<TConsoleItem>& Lines() const { return Items; }

private:
    bool IsOverfull() const;

    TEngine& Engine;
    std::deque<TConsoleItem> Items;
};

} // namespace Game
