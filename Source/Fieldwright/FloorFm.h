#pragma once

#include "Fieldwright/ColorFillerFm.h"

class TEFColorBox;

namespace Fieldwright {

/// Edits one floor: its rule for colours, and the hint and colour by which the editor shows it.
class TFloorForm : public TColorFillerForm {
public:
    TFloorForm(QWidget& Parent, const TBoardImages& Images, const TMapFloor& Floor);

    TMapFloor Floor() const;

private:
    void ColorBoxClick();

    QLineEdit* HintEdit;
    TEFColorBox* ColorBox;
};

} // namespace Fieldwright
