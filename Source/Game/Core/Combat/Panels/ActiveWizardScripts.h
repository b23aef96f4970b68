#pragma once

#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Game/Core/Rules/Players/PlayerMagic.h"

namespace Game {

class TCombat;
struct TSpellEntry;

/// The actions of a picker that come with a line of help.
enum class TActionHint { Spells, Hide, Turn, Colors };

/// One entry for each gem of these counts, colour by colour.
std::vector<TMagicColor> ListGems(const TMagicCounts& Counts);

/// An explanation that the wizard panel shows: its boxes in the first pass, their contents in the second.
class TActiveWizardCustomIcon : public TFadingIcon {
public:
    static constexpr int PassCount = 2;

    explicit TActiveWizardCustomIcon(TEngine& OwnEngine) : TFadingIcon(OwnEngine) { FadeStep = 0.04f; }

private:
    virtual void DrawBoxes() = 0;
    virtual void DrawContents() = 0;
    void Render(int Pass) override { Pass == 0 ? DrawBoxes() : DrawContents(); }
};

/// A spell's name, class, cost, uses and description. The cost and the uses are the current player's
/// at the moment it appears.
class TActiveWizardSpellDescIcon : public TActiveWizardCustomIcon {
public:
    static constexpr float WidestText = 540;

    TActiveWizardSpellDescIcon(TEngine& OwnEngine, const TCombat& Combat, int SpellIndex);

    /// Where the description is wrapped.
    TDescriptionArea TextArea() const;

    const int Subject;

    /// Of the box around the description. The wizard panel narrows it on a small screen.
    float Width = WidestText;

private:
    void DrawBoxes() override;
    void DrawContents() override;
    void DrawCost();

    TBox TitleBox() const;
    TBox CostBox() const;
    TBox UsageBox() const;
    TBox TextBox() const { return {Position + TVec2(0, 76), {Width, 134}}; }

    const TSpellEntry& Spell;
    std::string ClassName;
    std::string CostLabel;
    std::string Usage;
    std::vector<TMagicColor> Cost;
};

/// A band across the screen that says what an action does.
class TActionDescIcon : public TActiveWizardCustomIcon {
public:
    TActionDescIcon(TEngine& OwnEngine, TActionHint Action) : TActiveWizardCustomIcon(OwnEngine), Subject(Action) {}

    const TActionHint Subject;

private:
    void DrawBoxes() override;
    void DrawContents() override;
    TBox Band() const { return {0, Position.Y - 40, Engine.Frame.Width(), 32}; }
};

} // namespace Game
