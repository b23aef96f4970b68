#pragma once

#include "Framework/EventProvider.h"

class TMouseCursor;

namespace Game {

enum class TMouseButton { Left, Right, Middle };

struct TKeyDown {
    /// The virtual-key code.
    int Key = 0;
    bool Ctrl = false;
};

/// The events through which all screens, overlays and game objects meet.
struct TGameEvents {
    TEventProvider<TMouseButton> EventMouseDown;
    TEventProvider<> EventMouseMove;
    TEventProvider<TMouseButton> EventMouseUp;
    TEventProvider<TKeyDown> EventKeyDown;
    TEventProvider<char32_t> EventKeyPress;

    /// Every frame, the mouse cursor asks what it should look like.
    TEventProvider<TMouseCursor&> EventCursorQuery;

    /// Every frame; the priority is the drawing order, see `Layer`.
    TEventProvider<> EventRender;

    /// Every tick, 60 a second.
    TEventProvider<> EventProcess;

    /// Before every frame.
    TEventProvider<> EventTimer;

    /// Just before a scenario is loaded for a new campaign.
    TEventProvider<> EventNewScenario;
};

/// Priorities of `EventRender`: what is drawn over what.
namespace Layer {
enum : int {
    MenuStars = 1,
    Waves = 2,
    Stars = 3,
    PlasmaSphere = 4,
    Map = 5,
    OriginMarkers = 6,
    OriginArrows = 7,
    WizardScreen = 8,
    Report = 9,
    WizardPanelBack = 10,
    EnchantmentPanel = 11,
    WizardPanelFront = 12,
    ColorPicker = 13,
    MagicPicker = 14,
    UnlockedItems = 14,
    DiceReport = 15,
    ActionMenu = 16,
    ItemBadge = 17,
    Hints = 19,
    Menu = 20,
    CombatStatus = 20,
    Tutorial = 21,
    WhiteOut = 22,
    MusicCaption = 23,
    Volume = 24,
    Cursor = 25,
};
} // namespace Layer

/// Priorities of the other events.
namespace Priority {
enum : int {
    /// Keys that work on every screen.
    SystemKeys = -10000,
    Tutorial = -100,
    Normal = -1,

    EnchantmentClick = 1,
    ActionMenuClick = 102,

    CursorOfTurn = 2,
    CursorOfEnchantments = 3,
    CursorOfCamera = 4,

    RewardTick = 10,
    RoundTick = 100,
    DiceTick = 101,
    KeyboardMenuTick = 103,
};
} // namespace Priority

} // namespace Game
