#pragma once

#include "Base/Color.h"

#include <optional>

enum class TLookNFeel {
    lfCustom,
    lfSilver,
    lfSnow,
    lfSand,
    lfViolet,
    lfGrass,
    lfIce,
    lfMatrix,
    lfAcid,
    lfRose,
    lfWood
};

struct TGaugeColors {
    TColor BackColorTop;
    TColor BackColorMid;
    TColor BackColorBtm;
    TColor FrontColorTop;
    TColor FrontColorMid;
    TColor FrontColorBtm;
    TColor OuterFrameColor;
    TColor CaptFrameColor;
    TColor FontColor;
};

/// None for the custom look, which has no colours of its own.
std::optional<TGaugeColors> ColorsOfLook(TLookNFeel Look);
