#include "Game/Campaign/Menus/Tutorial/TutorialMenu.h"

#include "Game/Campaign/Menus/Tutorial/TutorialScripts.h"
#include "Game/Campaign/Rules/Campaign.h"

namespace Game {

enum TPageId {
    WorldMapPage,
    RankingsPage,
    RewardsPage,
    HumanCombatPage,
    ComputerCombatPage,
    MagicMenuPage,
    WizardSetupPage
};

namespace {

constexpr int FirstTimeDelay = 30;

} // namespace

struct TTutorialMenu::TPage {
    TPageId Id;
    TGameMode Mode;
    std::string_view Code;
    std::string_view TitleKey;
    std::string_view TextKey;

    /// It takes the place of another open page instead of waiting for that to be closed.
    bool Interrupts = false;
};

TTutorialMenu::TTutorialMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, std::function<bool()> OwnIsScreenShown)
    : TGameScreen(OwnEngine), Campaign(OwnCampaign), IsScreenShown(std::move(OwnIsScreenShown))
{
    On(Events.EventRender, Layer::Tutorial, &TTutorialMenu::RenderEvent);
    On(Events.EventProcess, Priority::Normal, &TTutorialMenu::ProcessEvent);
    On(Events.EventKeyDown, Priority::Tutorial, &TTutorialMenu::KeyDownEvent);
    On(Events.EventMouseDown, Priority::Tutorial, &TTutorialMenu::MouseDownEvent);
}

void TTutorialMenu::RenderEvent()
{
    CheckPages(false);
    Root.RenderPasses(TTutorialMessage::PassCount);
}

void TTutorialMenu::ProcessEvent()
{
    Frame.TutorialVisible = !Root.IsEmpty();
    Root.UpdateTree();
}

bool TTutorialMenu::KeyDownEvent(TKeyDown Press)
{
    if (Press.Key == Key::Enter && !Root.IsEmpty()) {
        CloseAll();
        return true;
    }
    if (Press.Key == Key::Function(1) && Root.IsEmpty()) {
        CheckPages(true);
        return true;
    }
    return Frame.TutorialVisible;
}

void TTutorialMenu::CheckPages(bool Forced)
{
    static constexpr TPage Pages[] = {
        {WorldMapPage, ModeWorldMap, "tut_minimap", "MinimapView", "MinimapViewDesc"},
        {RankingsPage, ModeStatus, "tut_status", "TutRankings", "TutRankingsDesc"},
        {RewardsPage, ModeReward, "tut_rewards", "TutWizardRewards", "TutWizardRewardsDesc", true},
        {HumanCombatPage, ModeCombat, "tut_combathum", "TutCombat", "TutHumCombatDesc"},
        {ComputerCombatPage, ModeCombat, "tut_combatcpu", "TutAiCombat", "TutCpuCombatDesc"},
        {MagicMenuPage, ModeCombat, "tut_magicmenu", "TutMagicMenu", "TutMagicMenuDesc", true},
        {WizardSetupPage, ModeWizardSetup, "tut_wizards", "TutWizardMenu", "TutWizardMenuDesc"},
    };
    for (const TPage& Page : Pages)
        CheckPage(Page, Forced);
}

void TTutorialMenu::CheckPage(const TPage& Page, bool Forced)
{
    TTutorialMessage* Open = FindOpenIcon<TTutorialMessage>(Root);
    const bool IsOpen = Open && Open->PageId == Page.Id;
    if (!IsInSituation(Page)) {
        if (IsOpen)
            Open->Close();
        return;
    }

    const bool FirstTime = !Engine.KeyCodes.HasKey(Page.Code);
    if (!(Forced || FirstTime) || !IsScreenShown() || IsOpen || (Open && !Page.Interrupts))
        return;

    // A newcomer's first rivals are the gentlest.
    if (Page.Id == WizardSetupPage && FirstTime)
        for (TMiniPlayer& Player : Campaign.Players)
            if (!Player.IsHuman())
                Player.ControlKind = TControlKind::ComputerEasy;

    CloseAll();
    Engine.KeyCodes.AddKey(Page.Code);
    const int Order = Engine.Random(65536);
    const int Delay = Forced ? 0 : FirstTimeDelay;
    if (Page.Id == RewardsPage)
        AddIcon<TRewardsMessage>(Root, Order, Delay, Page.Id, Page.TitleKey, Page.TextKey);
    else
        AddIcon<TTutorialMessage>(Root, Order, Delay, Page.Id, Page.TitleKey, Page.TextKey);
}

bool TTutorialMenu::IsInSituation(const TPage& Page) const
{
    if (Frame.GameMode != Page.Mode)
        return false;
    switch (Page.Id) {
    case HumanCombatPage: return Campaign.Combat.Players.HasHumanPlayer();
    case ComputerCombatPage: return !Campaign.Combat.Players.HasHumanPlayer();
    case MagicMenuPage:
        return Frame.ActivePicker == TPicker::MouseMagic || Frame.ActivePicker == TPicker::KeyboardMagic;
    default: return true;
    }
}

void TTutorialMenu::CloseAll()
{
    CloseIcons(Root);
}

} // namespace Game
