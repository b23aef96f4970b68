#pragma once

#include "Game/Campaign/Menus/GameEdit.h"
#include "Game/Core/Engine/Drawing/ReportDrawing.h"
#include "Game/Core/Engine/Icons/HexButton.h"

namespace Game {

class TCampaign;
struct TSaveFile;

/// A save slot as a row of cells: wizard, date, time and title.
class TSlotIcon : public TFadingIcon {
public:
    static constexpr TVec2 RowSize{785, 38};

    bool HitTest() const override;

    const int Slot;
    bool Chosen = false;

protected:
    static constexpr int PortraitCell = 0;
    static constexpr int DateCell = 1;
    static constexpr int TimeCell = 3;
    static constexpr int TitleCell = 4;

    TSlotIcon(TEngine& OwnEngine, const TCampaign& OwnCampaign, int OwnSlot);

    /// What lies between the cells' backs and their borders.
    virtual void DrawContent() = 0;

    /// What the slot holds.
    void DrawStoredPortrait(float Opacity);
    void DrawStoredTexts(TGradient Colors, float Opacity);
    void DrawMoment(double DateTime, TGradient Colors, float Opacity);

    TFace Cell(int Index) const;
    const TSaveFile& Stored() const;
    TGradient StoredColors() const;

    void Animate() override;

    const TCampaign& Campaign;
    TLevel ChosenFade;

private:
    void Render(int Pass) override;

    THover Hover;
};

/// A slot that can be chosen only when it holds a game.
class TLoadSlotIcon : public TSlotIcon {
public:
    TLoadSlotIcon(TEngine& OwnEngine, const TCampaign& OwnCampaign, int OwnSlot)
        : TSlotIcon(OwnEngine, OwnCampaign, OwnSlot)
    {}

    bool HitTest() const override;

private:
    void DrawContent() override;
};

/// A slot that, once chosen, shows what is about to be saved and lets its title be typed.
class TSaveSlotIcon : public TSlotIcon {
public:
    TSaveSlotIcon(TEngine& OwnEngine, const TCampaign& OwnCampaign, int OwnSlot);

    TGameEdit Edit;

private:
    void Animate() override;
    void DrawContent() override;
    void DrawEditBox();
};

} // namespace Game
