#pragma once

#include "Game/Core/Combat/CombatEvents.h"
#include "Game/Core/Combat/Panels/ActiveWizardScripts.h"
#include "Game/Core/Engine/Level.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

struct TWizard;

/// Shows the moving human's wizard, name and gems: over a dimmed board while a spell is being chosen,
/// and briefly at the player's first turn. It also explains what the open picker has in focus.
class TActiveWizardMenu : public TGameScreen {
public:
    TActiveWizardMenu(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents);

    void ShowIntro();

    /// Whose panel is on the screen; -1 while there is none.
    int ShownSlot() const { return Shown ? Shown->Slot : -1; }
    const TActiveWizardSpellDescIcon* SpellDescription() { return FindOpenIcon<TActiveWizardSpellDescIcon>(Root); }

    // The open picker sets these every frame.
    int HoveredSpell = -1;
    std::optional<TActionHint> HoveredAction;

private:
    /// The player as it was when the panel appeared, so that a cast does not reshape a fading panel.
    struct TSnapshot {
        int Slot;
        std::string Name;
        const TWizard* Wizard;
        std::vector<TMagicColor> HeldGems;
        std::vector<TMagicColor> EmptyPlaces;

        /// The longest that the row of gems may grow.
        float StripLimit = 0;

        int PlaceCount() const { return CountOf(HeldGems) + CountOf(EmptyPlaces); }
        float GemStripWidth() const;

        /// From the panel's left end to a spell's description.
        float TextIndent() const;
    };

    void HumanAwaitedEvent(bool FirstRound);
    void ProcessEvent();
    void RenderPanel();
    void RenderDescriptions() { Root.RenderPasses(TActiveWizardCustomIcon::PassCount); }

    bool IsMagicPickerOpen() const;
    bool IsWanted() const { return (IsMagicPickerOpen() || IntroCountdown > 0) && !Frame.PickerHidden; }
    void UpdateSnapshot();
    void UpdateDescriptions();

    /// Between the sides of a picker's ring, where nothing hides behind its icons.
    float Room() const;
    float DescriptionWidth() const;
    TBox PanelBox() const;
    void DrawBackdrop();
    void DrawPanel();
    void DrawGems(const TBox& Panel);

    const TCombat& Combat;
    TScriptObject Root{Engine};
    std::optional<TSnapshot> Shown;
    TLevel PanelAlpha;
    TLevel IntroAlpha;
    int IntroCountdown = 0;
};

} // namespace Game
