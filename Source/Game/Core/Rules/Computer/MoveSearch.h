#pragma once

#include "Game/Core/Rules/Computer/ExtremeAI.h"
#include "Game/Core/Rules/Computer/MapOptState.h"

#include <functional>
#include <optional>
#include <stop_token>

namespace Game {

/// What a position is worth: the first value decides, the others break ties.
using TSearchScore = std::array<int, 3>;

TSearchScore ScoreByOrder(TMapOptState& State, TSearchOrder Order);

/// Visits every position that up to `Depth` further moves lead to; a line without a legal move ends early.
void ForEachOutcome(const TMapOptState& Start, int Depth, const std::stop_token& Stop,
                    const std::function<void(TMapOptState&)>& Visit);

/// The best that a first move and `Depth` more can reach, and no less than all zeros; nothing when stopped.
std::optional<TSearchScore> SearchFirstColor(TMapOptState State, TCellColor FirstColor, int Depth, TSearchOrder Order,
                                             const std::stop_token& Stop = {});

} // namespace Game
