#include "Game/Campaign/Menus/Main/MainMenu.h"

#include "Base/BuildSettings.h"
#include "Game/Campaign/Menus/Icons/Placement.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/GameMusicScheduler.h"
#include "Platform/Desktop/Launcher.h"

namespace Game {

namespace {

struct TEntryRow {
    TMainMenuEntry Entry;
    std::string_view LabelKey;
    bool NeedsCampaign = false;
};

constexpr TEntryRow Entries[] = {
    {TMainMenuEntry::Continue, "ContinueGame", true}, {TMainMenuEntry::NewGame, "StartNewGame"},
    {TMainMenuEntry::Load, "LoadMenuGame"},           {TMainMenuEntry::Save, "SaveMenuGame", true},
    {TMainMenuEntry::HomePage, "VisitOfficialSite"},  {TMainMenuEntry::Credits, "MenuCredits"},
    {TMainMenuEntry::Settings, "ChangeSettings"},     {TMainMenuEntry::Exit, "ExitGame"},
};

// Draw orders, which also tell the two footnotes apart.
constexpr int NoticeOrder = -100;
constexpr int VersionOrder = -102;
constexpr int FirstButtonOrder = 1000;

constexpr float ButtonGap = 4;
constexpr float MusicFadeSeconds = 0.75f;

} // namespace

TGameMainMenu::TGameMainMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TMusicScheduler& OwnScheduler)
    : TMenuScreen(OwnEngine, ModeMainMenu, Layer::Menu, MenuFade), Campaign(OwnCampaign), Scheduler(OwnScheduler)
{
    On(Events.EventMouseDown, Priority::Normal, &TGameMainMenu::MouseDownEvent);
}

void TGameMainMenu::Build()
{
    Campaign.Saves.Slots.Refresh();

    const auto AddFootnote = [this](int Order, std::string_view Key, const TFont& Font) {
        AddIcon<TTextIcon>(Root, Order, 0, Engine.Phrases.GetText(Key), Font, TGradient{0xFFDFE9EF, 0xFF9FB2C9},
                           TMainMenuButtonIcon::LabelPass);
    };
    AddFootnote(NoticeOrder, "CopyrightNotice", Engine.Fonts.Tahoma9b);
    AddFootnote(VersionOrder, "Version", Engine.Fonts.ErasBk12);

    for (int Count = 0; const TEntryRow& Row : Entries) {
        if (Row.NeedsCampaign && !Frame.CampaignActive)
            continue;
        AddIcon<TMainMenuButtonIcon>(Root, FirstButtonOrder + Count, 8 + 8 * Count, Row.Entry,
                                     Engine.Phrases.GetText(Row.LabelKey));
        ++Count;
    }
}

void TGameMainMenu::Arrange()
{
    PlaceFootnotes();
    PlaceButtons();
}

void TGameMainMenu::PlaceFootnotes()
{
    const int Baseline = Frame.Height() - 10;
    for (TTextIcon* Note : Root.ChildrenOf<TTextIcon>()) {
        if (Note->GetDrawOrder() == VersionOrder)
            Note->Position = {Frame.Width() - Round(Note->Font.Width(Note->Text) / 2) - 4, Baseline};
        else
            Note->Position = IsTall() ? TVec2(Frame.Width() / 2, Baseline) : TVec2(0, Frame.Height() + 100);
    }
}

void TGameMainMenu::PlaceButtons()
{
    const TVec2 Direction = Polar(-Pi / 3, 1);
    const float Shortfall = 1 - Ratio(Frame.Height(), 600);
    ChainIcons<TMainMenuButtonIcon>(
        Root, Frame.At(0.35f, Shortfall > 0 ? 0.64f - 0.45f * Shortfall : 0.62f),
        [Direction](const auto& Button) { return Direction * (Button.Width() + ButtonGap); });
}

void TGameMainMenu::DrawBackdrop()
{
    DrawTurningWorld(Engine, Frame.At(0, 1), 1.4f, Fade.Fade.Eased());
    DrawTitle(Fade.Fade.Eased());
}

void TGameMainMenu::DrawTitle(float Alpha)
{
    const int Left = (Frame.Width() - 512) / 2;
    if (IsTall())
        Canvas.Draw(Engine.Images.MiravelTitle, 0, {Left, Round(0.2 * Frame.Height() - 0.6 * 219), 512, 219},
                    Faded(White, Alpha));
    else if (Frame.Height() > 520)
        Canvas.Draw(Engine.Images.MiravelMiniTitle, 0, {Left, Round(0.1 * Frame.Height() - 36), 512, 72},
                    Faded(White, Alpha));
}

void TGameMainMenu::MouseDownEvent(TMouseButton Button)
{
    TMainMenuButtonIcon* Clicked = HoveredIcon<TMainMenuButtonIcon>(Root);
    if (Button != TMouseButton::Left || !Clicked)
        return;

    Engine.Play(Cue::Choose);
    Chosen = Clicked->Entry;
    if (Chosen == TMainMenuEntry::Settings || Chosen == TMainMenuEntry::Exit) {
        Scheduler.Silenced = true;
        Engine.Music.FadeOutAll(MusicFadeSeconds);
    }
    Clicked->Delay = 0;
    Clicked->Close();
    CloseIconsInTurn(Root, 8);
    Fade.Close();
}

void TGameMainMenu::Leave()
{
    switch (Chosen) {
    case TMainMenuEntry::Continue:
        Frame.GameMode = ModeWorldMap;
        Campaign.Turn.TurnStep();
        break;
    case TMainMenuEntry::NewGame: Frame.GameMode = ModeSelectScenario; break;
    case TMainMenuEntry::Load: Frame.GameMode = ModeLoadGame; break;
    case TMainMenuEntry::Save: Frame.GameMode = ModeSaveGame; break;
    case TMainMenuEntry::HomePage:
        Engine.Launcher.OpenAddress(std::string(BuildSettings::HomePage));
        Engine.Window.Minimize();
        break;
    case TMainMenuEntry::Credits: Frame.GameMode = ModeCredits; break;
    case TMainMenuEntry::Settings:
        Engine.Launcher.StartProgram("Config", {});
        Engine.Window.Close();
        break;
    case TMainMenuEntry::Exit: Engine.Window.Close(); break;
    }
}

} // namespace Game
