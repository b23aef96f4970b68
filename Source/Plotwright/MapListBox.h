#pragma once

#include "Plotwright/Model/MapFilter.h"
#include "Plotwright/Model/MapRepository.h"

#include <QListWidget>

namespace Plotwright {

/// A scenario's combat maps, each with its name, author, number of players and file name.
class TMapListBox : public QListWidget {
public:
    /// The list has to stay as long as the box.
    explicit TMapListBox(const TMapList& AllMaps);

    /// Lists the maps that pass, with none selected.
    void FillMapList(const TMapFilter& Filter);

    std::string KeyAt(int Row) const;
    TMapKeys SelectedKeys() const;

private:
    const TMapList& Maps;
};

/// The controls that narrow such a list down. `Extra`, if any, joins their last row.
QWidget* NewFilterGroup(TMapFilter& Filter, const std::function<void()>& OnChange, QWidget* Extra = nullptr);

} // namespace Plotwright
