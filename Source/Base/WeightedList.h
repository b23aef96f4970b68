#pragma once

#include "Base/Random.h"

#include <vector>

struct TWeightedKey {
    int Key = 0;
    float Weight = 0;

    friend bool operator==(TWeightedKey, TWeightedKey) = default;
};

/// Integer keys to draw from, each as likely as its weight says.
struct TIntProbList {
    std::vector<TWeightedKey> Entries;

    /// The keys 0..Count-1, each of weight 1.
    static TIntProbList Uniform(int Count);

    void Add(int Key, float Weight) { Entries.push_back({Key, Weight}); }
    void Clear() { Entries.clear(); }
    bool IsEmpty() const { return Entries.empty(); }

    /// The first entry of a key, or null.
    TWeightedKey* Find(int Key);
    const TWeightedKey* Find(int Key) const;

    /// Draws a key; 0 when the list is empty or nothing has any weight.
    int Pick(TRandom& Random) const;

    friend bool operator==(const TIntProbList&, const TIntProbList&) = default;
};
