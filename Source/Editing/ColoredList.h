#pragma once

#include "Base/Color.h"

#include <QListWidget>
#include <string>
#include <vector>

/// A list of floors or regions, each written in a shade of the colour it has on the map.
class TColoredList : public QListWidget {
public:
    struct TEntry {
        std::string Text;
        TColor Color;
    };

    TColoredList();

    /// The selection keeps its place, or moves up to the last entry.
    void SetEntries(const std::vector<TEntry>& Entries);

    QSize sizeHint() const override { return minimumSizeHint(); }
};
