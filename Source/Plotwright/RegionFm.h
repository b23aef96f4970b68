#pragma once

#include "Editing/EditorDialog.h"
#include "Plotwright/MapListBox.h"
#include "Shared/Maps/Scenario.h"

class TEFColorBox;
struct TMinimapImages;

namespace Plotwright {

/// Edits a region: how it looks, who guards it, and on which maps its combats are fought.
class TRegionForm : public TEditorDialog {
public:
    TRegionForm(QWidget& Parent, const TMinimapImages& Images, const TMapList& Maps, TRegion Initial);

    const TRegion& Region() const { return Edited; }

private:
    QWidget* NewAttributeGroup();
    QWidget* NewColorControls();
    QWidget* NewLandGroup(const TMinimapImages& Images);
    QWidget* NewClearButton();

    void SetVisualColor(TColor Color);
    void ColorBoxClick();
    void ColorResetButtonClick();

    void PurgeMissingMaps(const TMapList& Maps);
    void ApplyFilter();
    void MarkSelection();
    void CollectSelection();

    TRegion Edited;
    TMapFilter Filter;
    TEFColorBox* const ColorBox;
    TMapListBox* const MapListBox;
};

} // namespace Plotwright
