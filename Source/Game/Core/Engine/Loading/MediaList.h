#pragma once

#include "Game/Core/Engine/GameMedia.h"

/// What the loader loads, in order.
namespace Game::MediaList {

enum TImageTraits : unsigned { Grey = 1, MipMapped = 2, Opaque = 4 };

struct TImageEntry {
    std::string_view Record;
    TImage TGameImages::*Field;
    unsigned Traits = 0;
};

/// A font is two records: its name with ".image" and with ".xml".
struct TFontEntry {
    std::string_view Name;
    TFont TGameFonts::*Field;
    TFontSpacing Spacing;
};

inline constexpr TFontEntry ConsoleFont{"ErasBk18", &TGameFonts::ErasBk18, {-1, 8, 4}};

inline constexpr TFontEntry Fonts[] = {
    {"Tahoma8", &TGameFonts::Tahoma8, {0, 4, 0}},     {"Tahoma9b", &TGameFonts::Tahoma9b, {-1, 4, -3}},
    {"ErasBk12", &TGameFonts::ErasBk12, {-1, 5, -3}}, {"ErasBk15", &TGameFonts::ErasBk15, {-1, 6, 4}},
    {"ErasBd25", &TGameFonts::ErasBd25, {-1, 11, 4}}, {"ErasBd40i", &TGameFonts::ErasBd40i, {-1, 11, 4}},
};

inline constexpr TImageEntry Images[] = {
    {"crystals.image", &TGameImages::Crystals},
    {"bgcrystals.image", &TGameImages::BgCrystals},
    {"particles.image", &TGameImages::Particles, Grey | MipMapped},
    {"reflection.image", &TGameImages::Reflection, Grey},
    {"reflection2.image", &TGameImages::Reflection2, Grey},
    {"bgreflection.image", &TGameImages::BgReflection, Grey},
    {"cellglow.image", &TGameImages::CellGlow, Grey},
    {"artifacts.image", &TGameImages::Artifacts},
    {"specular.image", &TGameImages::Specular, Grey},
    {"explosion.image", &TGameImages::Explosion},
    {"railexplo.image", &TGameImages::RailExplo},
    {"hexpeople.image", &TGameImages::HexPeople, MipMapped},
    {"magicpeople.image", &TGameImages::MagicPeople},
    {"miscicons.image", &TGameImages::MiscIcons},
    {"mouse.image", &TGameImages::Mouse},
    {"spellicons.image", &TGameImages::SpellIcons, MipMapped},
    {"diagline.image", &TGameImages::DiagLine, Grey},
    {"keybcolor.image", &TGameImages::KeybColor, MipMapped},
    {"keyboard.image", &TGameImages::Keyboard, MipMapped},
    {"spellpeople.image", &TGameImages::SpellPeople, MipMapped},
    {"minicells.image", &TGameImages::MiniCells},
    {"floorcells.image", &TGameImages::FloorCells},
    {"whitesmoke.image", &TGameImages::WhiteSmoke},
    {"miniglow.image", &TGameImages::MiniGlow, Grey},
    {"minireflex.image", &TGameImages::MiniReflex, Grey},
    {"miniblink.image", &TGameImages::MiniBlink, Grey},
    {"miniitems.image", &TGameImages::MiniItems},
    {"miniplayers.image", &TGameImages::MiniPlayers},
    {"hieroglyph.image", &TGameImages::Hieroglyph, Grey},
    {"diagfaces.image", &TGameImages::DiagFaces},
    {"faceglow.image", &TGameImages::FaceGlow, Grey},
    {"dragon.image", &TGameImages::Dragon, MipMapped},
    {"versusdragon.image", &TGameImages::VersusDragon, MipMapped},
    {"versusspecular.image", &TGameImages::VersusSpecular, Grey | MipMapped},
    {"teamicons.image", &TGameImages::TeamIcons, Grey | MipMapped},
    {"longglow.image", &TGameImages::LongGlow, Grey | MipMapped},
    {"longdesc.image", &TGameImages::LongDesc, Grey},
    {"turnitems.image", &TGameImages::TurnItems, MipMapped},
    {"wizardpics.image", &TGameImages::WizardPics},
    {"noisemap.image", &TGameImages::NoiseMap, Grey | MipMapped},
    {"noise.image", &TGameImages::Noise, Grey | MipMapped},
    {"controllers.image", &TGameImages::Controllers},
    {"MenuButtons.image", &TGameImages::MenuButtons},
    {"LargeHexGlow.image", &TGameImages::LargeHexGlow, Grey},
    {"mapicons.image", &TGameImages::MapIcons},
    {"mapiconglow.image", &TGameImages::MapIconGlow, Grey},
    {"menuicons.image", &TGameImages::MenuIcons},
    {"HugeDiag.image", &TGameImages::HugeDiag},
    {"HugeGlow.image", &TGameImages::HugeGlow, Grey},
    {"Realms.image", &TGameImages::Realms},
    {"GiftBox.image", &TGameImages::GiftBox},
    {"MainItems.image", &TGameImages::MainItems, MipMapped},
    {"MainItemGlow.image", &TGameImages::MainItemGlow, Grey},
    {"Alert.image", &TGameImages::Alert},
    {"MiravelTitle.image", &TGameImages::MiravelTitle},
    {"MiravelMiniTitle.image", &TGameImages::MiravelMiniTitle},
    {"MinimapStatus.image", &TGameImages::MinimapStatus},
    {"MiravelWorld.image", &TGameImages::MiravelWorld},
    {"Lightning.image", &TGameImages::Lightning, MipMapped},
    {"VeluniaLogo.image", &TGameImages::VeluniaLogo, MipMapped},
    {"Unlocked.image", &TGameImages::Unlocked},
    {"HiddenCity.image", &TGameImages::HiddenCity},
};

/// In the order of `TSample`.
inline constexpr std::string_view Sounds[] = {
    "blowslot.ogg",   "blowgem.ogg",    "blowitem.ogg",    "blowbook.ogg",    "cellshine.ogg",
    "Dynamite.ogg",   "BombExp.ogg",    "MagicYellow.ogg", "MagicPurple.ogg", "MagicGreen.ogg",
    "MagicRed.ogg",   "MagicBlue.ogg",  "MagicNone.ogg",   "Versus.ogg",      "Report.ogg",
    "Rewards.ogg",    "ItemFocus.ogg",  "ItemClick.ogg",   "MenuOpen.ogg",    "MenuClose.ogg",
    "MouseClick.ogg", "StatusBell.ogg", "Victory.ogg",     "DiceMove.ogg",    "MiniMove.ogg",
};

static_assert(CountOf(Sounds) == static_cast<int>(TSample::MiniMove) + 1);

} // namespace Game::MediaList
