#pragma once

#include "Base/Numbers.h"

#include <cstdint>
#include <utility>
#include <vector>

/// The source of all chance. A seed gives the same draws with every compiler and library,
/// which the standard distributions do not promise.
class TRandom {
public:
    explicit TRandom(std::uint64_t Seed) : State(Seed) {}

    /// 64 random bits (SplitMix64); also the way to seed another generator from this one.
    std::uint64_t Bits()
    {
        std::uint64_t Value = State += 0x9E3779B97F4A7C15;
        Value = (Value ^ Value >> 30) * 0xBF58476D1CE4E5B9;
        Value = (Value ^ Value >> 27) * 0x94D049BB133111EB;
        return Value ^ Value >> 31;
    }

    /// Uniform in 0..Count-1; 0 when there is nothing to choose from.
    int operator()(int Count) { return static_cast<int>((Bits() >> 32) * std::max(Count, 0) >> 32); }

    /// Uniform in [0, 1).
    float operator()() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

    bool Chance(double Probability) { return (*this)() < Probability; }

    /// Any item of a list that is not empty.
    auto Pick(const auto& Items) { return Items[(*this)(CountOf(Items))]; }

    /// Removes any item from a list that is not empty; the others keep their order.
    template <typename T>
    T Take(std::vector<T>& Items)
    {
        const auto Chosen = Items.begin() + (*this)(CountOf(Items));
        T Item = std::move(*Chosen);
        Items.erase(Chosen);
        return Item;
    }

    void Shuffle(auto& Items)
    {
        for (int Last = CountOf(Items) - 1; Last > 0; --Last)
            std::swap(Items[Last], Items[(*this)(Last + 1)]);
    }

private:
    std::uint64_t State;
};
