#include "Game/Campaign/Menus/Saves/SlotIcons.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Rules/Guardians.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

constexpr int CellCount = 10;
constexpr int MaxTitleLength = 64;
constexpr TGradient ChosenColors{0xFFEFF9FF, 0xFFC8E0FF};

constexpr TEditStyle TitleStyle{.Colors = ChosenColors,
                                .CaretColor = 0x80BCD5E8,
                                .HoverColor = 0x80E8D4BC,
                                .Alignment = TEditAlignment::Centre,
                                .VerticalOffset = 1};

/// From the row's centre, at full size.
int CellShift(int Index)
{
    return Round(FacePitch) * Index + (Index > 6 ? 2 : 0) - 320;
}

const TWizard* PortraitOf(const TSaveFile& File, const TWizards& Wizards)
{
    const TWizard* Known = Wizards.GetWizard(Wizards.IndexOfKey(File.WizardKey));
    return Known ? Known : Wizards.GetWizard(Wizards.IndexOfKey(PlainGuardianKey));
}

} // namespace

TSlotIcon::TSlotIcon(TEngine& OwnEngine, const TCampaign& OwnCampaign, int OwnSlot)
    : TFadingIcon(OwnEngine), Slot(OwnSlot), Campaign(OwnCampaign)
{}

bool TSlotIcon::HitTest() const
{
    // The cells overlap, so one outline takes in all of them.
    const int Last = CellShift(CellCount - 1) - CellShift(0);
    const TPoint Outline[] = {{22, -1}, {Last + 96, -1}, {Last + 73, 34}, {-1, 34}};
    return IsCursorInside(Outline, {48 - CellShift(0), 16}, EasedAlpha());
}

void TSlotIcon::Animate()
{
    Hover.Update(Engine, HitTest());
    ChosenFade.Follow(Chosen, 16, 8);
}

TFace TSlotIcon::Cell(int Index) const
{
    const float Strength = Lerp(Lerp(0.5f, 0.85f, Hover.Fraction()), 1.0f, ChosenFade.Fraction());
    return {Position + TVec2(CellShift(Index) * EasedAlpha(), 0), FaceSize * EasedAlpha(), Strength * EasedAlpha()};
}

const TSaveFile& TSlotIcon::Stored() const
{
    return *Campaign.Saves.Slots.GetSlot(Slot);
}

TGradient TSlotIcon::StoredColors() const
{
    const TWizard* Wizard = PortraitOf(Stored(), Campaign.Book.Wizards);
    return ShadesOf(Wizard ? Wizard->Color : NoColor);
}

void TSlotIcon::Render(int Pass)
{
    if (Pass != 0 || Alpha <= 0)
        return;
    const TColor Border = MixColors(MixColors(White, 0xFFD3DFF1, Hover.Value), 0xFFA8A8E3, ChosenFade.Value);
    const TColor Glow = WithAlpha(Border, AlphaOf(FaceGlowColor));
    const TFace Portrait = Cell(PortraitCell);
    const TFace Date = Cell(DateCell);
    const TFace Time = Cell(TimeCell);
    const TFace Title = Cell(TitleCell);

    DrawReportRowBack(Engine, Position, RowSize * EasedAlpha(), Portrait.Alpha);
    DrawDiagFaceGlow(Engine, Portrait, Glow);
    DrawLongFaceGlow(Engine, Date, Glow);
    DrawDiagFaceGlow(Engine, Time, Glow);
    DrawHugeFaceGlow(Engine, Title, Glow);

    DrawDiagFaceGradient(Engine, Portrait, StoredColors());
    DrawLongFace(Engine, Date, 0);
    DrawDiagFaceSymbol(Engine, Time, 0);
    DrawHugeFace(Engine, Title, 0);

    DrawContent();

    DrawDiagFaceBorder(Engine, Portrait, Border);
    DrawLongFaceBorder(Engine, Date, Border);
    DrawDiagFaceBorder(Engine, Time, Border);
    DrawHugeFaceBorder(Engine, Title, Border);
}

void TSlotIcon::DrawStoredPortrait(float Opacity)
{
    if (const TWizard* Wizard = PortraitOf(Stored(), Campaign.Book.Wizards))
        DrawDiagFacePicture(Engine, Cell(PortraitCell).Faded(Stored().Exists ? Opacity : Opacity / 2), Wizard->Icon);
}

void TSlotIcon::DrawStoredTexts(TGradient Colors, float Opacity)
{
    const TSaveFile& File = Stored();
    DrawMoment(File.DateTime, Colors, Opacity);
    DrawHugeFaceText(Engine, Cell(TitleCell).Faded(Opacity),
                     File.Exists ? File.Title : Engine.Phrases.GetText("UnusedGameSlot"), Colors);
}

void TSlotIcon::DrawMoment(double DateTime, TGradient Colors, float Opacity)
{
    DrawLongFaceText(Engine, Cell(DateCell).Faded(Opacity), FormatDate(DateTime), Colors, false);
    DrawFaceText(Engine, Cell(TimeCell).Faded(Opacity), FormatTime(DateTime), Colors, false);
}

bool TLoadSlotIcon::HitTest() const
{
    return Stored().Exists && TSlotIcon::HitTest();
}

void TLoadSlotIcon::DrawContent()
{
    DrawStoredPortrait(1);
    DrawStoredTexts(LerpColors(StoredColors(), ChosenColors, ChosenFade.Fraction()), 1);
}

TSaveSlotIcon::TSaveSlotIcon(TEngine& OwnEngine, const TCampaign& OwnCampaign, int OwnSlot)
    : TSlotIcon(OwnEngine, OwnCampaign, OwnSlot), Edit(OwnEngine, TitleStyle)
{
    Edit.SetMaxLength(MaxTitleLength);
    Edit.Enabled = false;
}

void TSaveSlotIcon::Animate()
{
    TSlotIcon::Animate();
    Edit.Enabled = Chosen && !IsClosing();
    if (!Chosen && ChosenFade.IsZero()) {
        Edit.SetText(Stored().Title);
        Edit.ScrollToEnd();
    }
}

void TSaveSlotIcon::DrawContent()
{
    DrawStoredPortrait(1 - ChosenFade.Eased());
    DrawStoredTexts(StoredColors(), 1 - ChosenFade.Fraction());
    if (ChosenFade.IsZero())
        return;

    if (const TWizard* Wizard = Campaign.Book.Wizards.GetWizard(Campaign.Players.GetHumanWizard()))
        DrawDiagFacePicture(Engine, Cell(PortraitCell).Faded(ChosenFade.Eased()), Wizard->Icon);
    DrawMoment(Campaign.Saves.Now(), ChosenColors, ChosenFade.Fraction());
    DrawEditBox();
}

void TSaveSlotIcon::DrawEditBox()
{
    const TPoint Size = Round(TVec2(396, 24) * EasedAlpha());
    Edit.Box = TRect::At(Round(Cell(TitleCell).Centre - TVec2(18, Size.Y / 2.0f)), Size);
    Edit.Alpha = ChosenFade.Eased() * EasedAlpha();
    Edit.SetFont(Engine.Fonts.ErasBk15, EasedAlpha());
    Edit.Draw();
}

} // namespace Game
