#pragma once

#include "Game/Core/Combat/Pickers/PickerRing.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

class TActiveWizardMenu;
class TEnchantMenu;
class TGamePlayer;

/// What every picker works with.
struct TPickerContext {
    TEngine& Engine;
    TCombat& Combat;
    TEnchantMenu& EnchantMenu;
    TActiveWizardMenu& ActiveWizardMenu;
};

/// A ring of icons from which a human chooses a move or a spell. This is all that the four pickers share:
/// opening and closing, keeping the icons in step with what is on offer, and what choosing one does.
/// Subclasses add the input device and say what is offered.
class TPickerMenu : public TGameScreen {
public:
    /// In the order of the chain, without those that are closing.
    std::vector<TPickerIcon*> Icons() { return OpenIcons<TPickerIcon>(Root); }

    /// Whether any icon is still fading in or out.
    bool IsInTransition() const;

    TPickerRing Ring;
    bool Hidden = false;

protected:
    TPickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook);

    /// Makes this and a colour picker lead to one another.
    void PairWith(TPickerMenu& ColorMenu);

    virtual std::vector<TPickerItem> WantedItems() = 0;
    virtual TPickerIcon& AddItemIcon(TPickerItem Item) = 0;
    virtual std::string_view HiddenPhrase() const = 0;

    virtual void Open(int RingPosition);

    /// The picker is not needed any more, though nothing was chosen.
    virtual void Abandon();

    /// Outside a combat; nothing of the last one is kept.
    virtual void Forget();
    virtual void NextPage() {}

    /// Every frame while the picker is open.
    virtual void WhileOpen();

    /// Does what the icon stands for; false when that is not possible now.
    bool Choose(TPickerIcon& Icon);

    /// Brings a hidden picker back; false when it was not hidden.
    bool Reveal();

    bool IsOpen() const { return Frame.ActivePicker == Kind; }
    TGamePlayer& Player() const;
    TPickerIcon* FocusedIcon();

    /// Previews the move that the icon stands for, or none.
    void OfferColorOf(const TPickerIcon* Icon);

    /// The colours that would gain cells, and the actions.
    std::vector<TPickerItem> ColorItems() const;

    /// Appends the way to the other picker, hiding and turning, from that place on.
    void AppendActions(std::vector<TPickerItem>& Items, int Place) const;

    TCombat& Combat;
    const TPickerLook Look;
    TScriptObject Root{Engine};

private:
    void ProcessEvent();
    void RenderEvent();

    bool PicksSpells() const { return Kind == TPicker::MouseMagic || Kind == TPicker::KeyboardMagic; }
    bool IsChoiceAwaited() const;
    bool OpensForCurrentPlayer() const;
    void BuildRing();
    void CloseAll();
    void DrawHiddenBand();

    bool Perform(TPickerIcon& Icon);
    bool CastSpellOf(TPickerIcon& Icon);
    bool TurnRing();

    /// Ends the picker's part in the turn; the player finds the ring where it was left.
    void Finish();

    const TPicker Kind;
    TEnchantMenu& EnchantMenu;
    TActiveWizardMenu& ActiveWizardMenu;
    TPickerMenu* Partner = nullptr;
    TLevel HiddenFade;
};

} // namespace Game
