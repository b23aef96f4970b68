#pragma once

#include "Shared/Maps/MapFiller.h"

#include <string>
#include <vector>

/// A rule by which the game colours a group of cells at random each time the map is loaded.
struct TMapFloor {
    std::string Hint;
    TIntProbList Weights = TIntProbList::Uniform(CellColorCount);
    TFillMethod Method = TFillMethod::Regular;
    TColor EditorColor = TerritoryColors[0];
};

/// The floors of a map, in the order in which its cells refer to them.
class TMapFloors {
public:
    TMapFloors() = default;
    explicit TMapFloors(std::vector<TMapFloor> Floors) : Items(std::move(Floors)) {}

    int Count() const { return static_cast<int>(Items.size()); }

    /// Null when there is no such floor.
    TMapFloor* GetItem(int Index) { return Has(Index) ? &Items[Index] : nullptr; }
    const TMapFloor* GetItem(int Index) const { return Has(Index) ? &Items[Index] : nullptr; }

    /// The first nine floors take the nine colours in turn, later ones any of them. Returns the new index.
    int Add(TRandom& Random);
    void Delete(int Index);
    void Clear() { Items.clear(); }

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

private:
    bool Has(int Index) const { return Index >= 0 && Index < Count(); }

    std::vector<TMapFloor> Items;
};
