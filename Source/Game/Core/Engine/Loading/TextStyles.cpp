#include "Game/Core/Engine/Loading/TextStyles.h"

namespace Game {

namespace {

constexpr std::pair<std::string_view, TGradient> NamedStyles[] = {
    {"mapurl", {0xFFE8F9FF, 0xFFA7DCFF}},       {"turbomode", {0xFFFFE6A3, 0xFFFF6A0F}},
    {"turbotext", {0xFFF0F0F0, 0xFF909090}},    {"turbospeed", {0xFFE5FF64, 0xFF0DAF00}},
    {"turboslow", {0xFFFFB367, 0xFFFF0000}},    {"noteam", {0xFFCAB682, 0xFF977E40}},
    {"redteam", {0xFFFF8E46, 0xFFFF0000}},      {"greenteam", {0xFFC7FF62, 0xFF00FF00}},
    {"skyblueteam", {0xFFA5E5FF, 0xFF46AAFF}},  {"yellowteam", {0xFFFFFF5B, 0xFFC0A200}},
    {"orangeteam", {0xFFFFCE00, 0xFFFF6D00}},   {"whiteteam", {0xFFFFFFFF, 0xFFD2D2D2}},
    {"purpleteam", {0xFFDDA5FF, 0xFFA94DFF}},   {"blueteam", {0xFFCFCFFF, 0xFF6969FF}},
    {"orangetext", {0xFFFFD877, 0xFFFFA92D}},   {"nametext", {0xFFFFBA44, 0xFFFF711D}},
    {"nametitle", {0xFFEAD8AA, 0xFFCEA63E}},    {"authortext", {0xFFCBFF4D, 0xFF00D203}},
    {"authortitle", {0xFFB3EDD1, 0xFF2DBC3E}},  {"noplayers", {0xFFE9D7F9, 0xFF8D48E6}},
    {"victoryname", {0xFFFFEF90, 0xFFEE9100}},  {"difficultyemail", {0xFFFFCD4D, 0xFFFF9121}},
    {"tuthighlight", {0xFFC7C5FB, 0xFFAAAAFF}}, {"tuthint", {0xFFE7EBED, 0xFFC5CBCE}},
    {"tutorial1", {0xFFCEF1A5, 0xFF89EC83}},    {"tutorial2", {0xFFECCB83, 0xFFCD6000}},
    {"tutorial3", {0xFFFFED39, 0xFFFFA50D}},
};

} // namespace

TFontStyles RegisterFontStyles()
{
    TFontStyles Styles;
    for (const auto& [Name, Colors] : NamedStyles)
        Styles.Add(Name, Colors);
    return Styles;
}

} // namespace Game
