#include "Game/Campaign/Menus/Scenarios/SelectMinimapMenu.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Scenarios/MinimapListBrowsers.h"
#include "Game/Core/Engine/Icons/HintBand.h"

namespace Game {

namespace {

constexpr TMenuSymbol Arrows[] = {TMenuSymbol::Back, TMenuSymbol::PreviousPage, TMenuSymbol::NextPage};
constexpr std::string_view ArrowHints[] = {"BackToMainMenu", "ScrollPrevPage", "ScrollNextPage"};

constexpr int FirstSlotOrder = 2000;
constexpr int FirstArrowOrder = 3000;

/// Ticks between icons that come or go together.
constexpr int SlotStagger = 4;

/// The centres of a page's hexagons, row by row.
std::vector<TPoint> SlotPositions(const TFrameState& Frame)
{
    constexpr double ColumnPitch = 108;
    constexpr double RowPitch = ColumnPitch / 2 * std::numbers::sqrt3;
    const int Rows = std::max(Round((0.6 * Frame.Height() - 24) / RowPitch), 1);
    const int Columns = std::max(Round(0.8 * Frame.Width() / ColumnPitch), 1);

    std::vector<TPoint> Positions;
    for (int Row = 0; Row < Rows; ++Row) {
        const int Count = Columns - Row % 2;
        for (int Column = 0; Column < Count; ++Column)
            Positions.push_back({Round(Frame.Width() / 2.0 + (Column - (Count - 1) / 2.0) * ColumnPitch),
                                 Round(0.18 * Frame.Height() + (Row + 0.5) * RowPitch - 12)});
    }
    return Positions;
}

} // namespace

TMinimapMenu::TMinimapMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, const TMinimapFiles& OwnList,
                           TMinimapListBrowser& OwnBrowser)
    : TMenuScreen(OwnEngine, ModeSelectScenario, Layer::Menu), Campaign(OwnCampaign), List(OwnList), Browser(OwnBrowser)
{
    On(Events.EventMouseDown, Priority::Normal, &TMinimapMenu::MouseDownEvent);
}

void TMinimapMenu::Build()
{
    Browser.SetScenarioBrowsing(true);
    Page = 0;
    Chosen.clear();
}

void TMinimapMenu::Arrange()
{
    const std::vector<TPoint> Slots = SlotPositions(Frame);
    if (std::exchange(SlotsPerPage, CountOf(Slots)) != CountOf(Slots)) {
        CloseIcons<TSelectMinimapIcon>(Root);
        Page = 0;
    }

    if (!Fade.IsClosing()) {
        const std::vector<TMinimapFile> Scenarios = List.UpdateAndSort(Engine.KeyCodes);
        UpdateArrows(CountOf(Scenarios));
        UpdateSlots(Scenarios);
        ShowHint(Root, HintText());
    }

    for (TNavigateIcon* Arrow : Root.ChildrenOf<TNavigateIcon>())
        Arrow->Position = Round(Frame.At(0.5f, 0.9f) + TVec2(58 * (static_cast<int>(Arrow->Kind) - 1), -20));
    for (TSelectMinimapIcon* Icon : Root.ChildrenOf<TSelectMinimapIcon>())
        if (IsIndexOf(Icon->Slot, Slots))
            Icon->Position = Slots[Icon->Slot];
}

void TMinimapMenu::UpdateArrows(int ScenarioCount)
{
    int Created = 0;
    for (const TMenuSymbol Kind : Arrows) {
        auto* Arrow = FindOpenIcon<TNavigateIcon>(Root, [Kind](const auto& Icon) { return Icon.Kind == Kind; });
        if (!Arrow)
            Arrow =
                &AddIcon<TNavigateIcon>(Root, FirstArrowOrder + static_cast<int>(Kind), SlotStagger * Created++, Kind);
        if (Kind == TMenuSymbol::PreviousPage)
            Arrow->Enabled = Page > 0;
        if (Kind == TMenuSymbol::NextPage)
            Arrow->Enabled = (Page + 1) * SlotsPerPage < ScenarioCount;
    }
}

void TMinimapMenu::UpdateSlots(const std::vector<TMinimapFile>& Scenarios)
{
    std::vector<TSelectMinimapIcon*> Icons(SlotsPerPage);
    for (TSelectMinimapIcon* Icon : OpenIcons<TSelectMinimapIcon>(Root))
        Icons[Icon->Slot] = Icon;

    const TMinimapFile Nothing;
    int Changes = 0;
    for (int Slot = 0; Slot < SlotsPerPage; ++Slot) {
        const int Index = Page * SlotsPerPage + Slot;
        const TMinimapFile& Wanted = IsIndexOf(Index, Scenarios) ? Scenarios[Index] : Nothing;
        TSelectMinimapIcon* Old = Icons[Slot];
        const bool OnThisPage = Old && Old->ListIndex == Index;
        const bool ListChanged = OnThisPage && Old->Alpha >= 1 && Old->Scenario().Path != Wanted.Path;
        if (OnThisPage && !ListChanged) {
            Old->Show(Wanted);
            continue;
        }

        if (Old) {
            Old->Delay = Old->Delay > 0 ? 0 : SlotStagger * Changes++;
            Old->Close();
        }
        auto& New = AddIcon<TSelectMinimapIcon>(Root, FirstSlotOrder + 10 * Slot + Engine.Random(10),
                                                SlotStagger * Changes++, Slot, Index);
        New.Show(Wanted);
        if (ListChanged) {
            Old->KeepSize();
            New.KeepSize();
        }
    }
}

std::string TMinimapMenu::HintText()
{
    if (const auto* Arrow = HoveredIcon<TNavigateIcon>(Root))
        return Engine.Phrases.GetText(ArrowHints[static_cast<int>(Arrow->Kind)]);

    const auto* Icon = HoveredIcon<TSelectMinimapIcon>(Root);
    if (!Icon)
        return {};
    const TMinimapFile& File = Icon->Scenario();
    if (File.LockState == TLockState::LockedByScenario)
        return Engine.Phrases.Format("MinimapReq", File.PrerequisiteTitle);
    return Engine.Phrases.Format("MinimapInfo", File.Title, File.Author, File.WizardCount);
}

void TMinimapMenu::DrawBackdrop()
{
    Engine.Fonts.ErasBk18.DrawCentred(Canvas, Engine.Phrases.GetText("SelectMapPlay"),
                                      Round(Frame.At(0.5f, 0.09f) - TVec2(0, 12)), {0xFFFF7B2F, 0xFFFFD572},
                                      Fade.Fade.Fraction());
}

void TMinimapMenu::MouseDownEvent(TMouseButton Button)
{
    if (Button != TMouseButton::Left || !IsFullyShown() || Fade.IsClosing())
        return;

    if (auto* Icon = HoveredIcon<TSelectMinimapIcon>(Root); Icon && Icon->Scenario().IsPlayable()) {
        Engine.Play(Cue::Choose);
        Chosen = Icon->Scenario().Path;
        Icon->Close();
        Fade.Close();
    } else if (auto* Arrow = HoveredIcon<TNavigateIcon>(Root)) {
        Engine.Play(Cue::Choose);
        Arrow->Close();
        Navigate(Arrow->Kind);
    }
}

void TMinimapMenu::Navigate(TMenuSymbol Arrow)
{
    if (Arrow == TMenuSymbol::Back)
        Fade.Close();
    else
        Page += Arrow == TMenuSymbol::NextPage ? 1 : -1;
}

void TMinimapMenu::Leave()
{
    Browser.SetScenarioBrowsing(false);
    if (Chosen.empty())
        Frame.GameMode = ModeMainMenu;
    else
        StartScenario();
}

void TMinimapMenu::StartScenario()
{
    Events.EventNewScenario.Notify();
    Frame.FrameCounter = 0;
    Frame.CampaignActive = false;
    Frame.GameMode = Campaign.LoadScenario(Chosen) ? ModeWizardSetup : ModeScenarioFailed;
    Engine.Timer.Reset();
}

} // namespace Game
