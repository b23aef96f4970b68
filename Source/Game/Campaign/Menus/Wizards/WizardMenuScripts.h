#pragma once

#include "Game/Campaign/Menus/GameEdit.h"
#include "Game/Campaign/Menus/Icons/WizardPictures.h"

namespace Game {

/// The face of a wizard that nobody leads yet.
class TWizardMenuWizardIcon : public TWizardFaceIcon {
public:
    TWizardMenuWizardIcon(TEngine& OwnEngine, const TWizard& OwnWizard, int OwnIndex)
        : TWizardFaceIcon(OwnEngine, OwnWizard, TIconUse::Choice), Index(OwnIndex)
    {}

    const int Index;
};

/// A participant: its wizard's head on its team's colour.
class TPlayerIcon : public THexButton {
public:
    TPlayerIcon(TEngine& OwnEngine, int OwnPlayer, int OwnPicture, int OwnTeam);

    const int Player;
    const int Picture;
    const int Team;

private:
    void DrawPicture(int Pass) override;
};

/// One of the wizard's realms of magic; `Slot` is its place among them.
class TMagicColorIcon : public TPictureHexagon {
public:
    TMagicColorIcon(TEngine& OwnEngine, TMagicColor OwnColor, int OwnSlot);

    const TMagicColor Color;
    const int Slot;

private:
    void DrawGlow() override;
};

/// The player's name. It slides in from the left and out to the right.
class TEditBoxIcon : public TFadingIcon {
public:
    TEditBoxIcon(TEngine& OwnEngine, std::string_view Name);

    TGameEdit Edit;

private:
    void Animate() override;
    void Render(int Pass) override;
};

/// The wide button that starts the campaign.
class TMenuButtonIcon : public TFadingIcon {
public:
    using TFadingIcon::TFadingIcon;

    bool HitTest() const override;

private:
    void Animate() override { Hover.Update(Engine, HitTest()); }
    void Render(int Pass) override;

    THover Hover;
};

} // namespace Game
