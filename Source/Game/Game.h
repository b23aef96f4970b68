#pragma once

#include "Game/Campaign/Backgrounds/Backgrounds.h"
#include "Game/Campaign/Interludes/CreditsMenu.h"
#include "Game/Campaign/Interludes/FailureNotices.h"
#include "Game/Campaign/Interludes/LogoMenu.h"
#include "Game/Campaign/Interludes/StoryMenu.h"
#include "Game/Campaign/Interludes/VolumeMenu.h"
#include "Game/Campaign/Menus/Main/MainMenu.h"
#include "Game/Campaign/Menus/Saves/LoadGameMenu.h"
#include "Game/Campaign/Menus/Saves/SaveGameMenu.h"
#include "Game/Campaign/Menus/Scenarios/SelectMinimapMenu.h"
#include "Game/Campaign/Menus/Tutorial/TutorialMenu.h"
#include "Game/Campaign/Menus/Unlocked/UnlockedMenu.h"
#include "Game/Campaign/Menus/Victory/PlayerVictoryMenu.h"
#include "Game/Campaign/Menus/Wizards/SelectWizardMenu.h"
#include "Game/Campaign/Reports/RewardReport.h"
#include "Game/Campaign/Reports/StatusReport.h"
#include "Game/Campaign/Reports/VersusReport.h"
#include "Game/Campaign/Reports/VictoryStatusReport.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Scenarios/MinimapListBrowsers.h"
#include "Game/Campaign/World/CampaignView.h"
#include "Game/Campaign/World/GameMinimapView.h"
#include "Game/Campaign/World/HintMenu.h"
#include "Game/Core/Combat/Board/GameMapView.h"
#include "Game/Core/Combat/Board/PlayerOriginArrows.h"
#include "Game/Core/Combat/Board/PlayerOrigins.h"
#include "Game/Core/Combat/GameMgrView.h"
#include "Game/Core/Combat/Panels/ActiveWizardMenu.h"
#include "Game/Core/Combat/Panels/EnchantMenu.h"
#include "Game/Core/Combat/Panels/SpellCasting.h"
#include "Game/Core/Combat/Pickers/KeyboardPickers.h"
#include "Game/Core/Combat/Pickers/MousePickers.h"
#include "Game/Core/Combat/Results/CombatReport.h"
#include "Game/Core/Engine/GameMouse.h"
#include "Game/Core/Engine/GameMusicScheduler.h"
#include "Game/Core/Engine/Loading/GameLoader.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/GameCmdLine.h"

namespace Game {

/// The whole game but for its window: it owns the rules and every screen, runs the frame loop and
/// passes input on. To start it: `LoadDefinitions`, `DeviceInit`, `Start`, then `TimerTick` for ever.
class TGame {
public:
    TGame(TEnvironment Environment, TCommandLine OwnCommandLine);
    ~TGame();

    /// Reads the texts, spells and wizards, and the player's progress.
    [[nodiscard]] bool LoadDefinitions();

    /// Readies the console. All other media are loaded by the next `TimerTick`.
    [[nodiscard]] bool DeviceInit() { return Loader.Reset(); }

    /// Opens on the logo, or on the combat that the command line asks for.
    void Start();

    /// Draws a frame and runs the ticks that have fallen due.
    void TimerTick();
    void RenderFrame();
    void ProcessTick();

    void KeyDown(TKeyDown Press);
    void KeyPress(char32_t Character);
    void MouseDown(TMouseButton Button, TPoint Position);
    void MouseUp(TMouseButton Button, TPoint Position);
    void MouseMove(TPoint Position);
    void Resize(TPoint Size);

    /// False while a computer player is thinking; the game then closes its window as soon as it can.
    bool CloseQuery();

    const TCommandLine CommandLine;
    TEngine Engine;

    // The rules. Their chance is their own, so that what is drawn, and how often, changes no game.
    TRandom RulesRandom{Engine.Random.Bits()};
    TRuleBook Book{Engine.KeyCodes};
    TCombat Combat{Book, RulesRandom};
    TCampaign Campaign{{Book, Engine.KeyCodes, Engine.Store, Engine.Phrases, Combat, Engine.Archives.Folder}};

    TMinimapFiles ScenarioList;
    TMinimapListBrowser ScenarioBrowser{ScenarioList, Engine.Archives.Folder};

    // On every screen
    TTutorialMenu TutorialMenu{Engine, Campaign, [this] { return IsScreenShown(); }};
    TMusicScheduler MusicScheduler{Engine};
    TGameLoader Loader{Engine, MusicScheduler.Playlist};
    TGameMouse Mouse{Engine};
    TVolumeMenu VolumeMenu{Engine};
    TBackgrounds Backgrounds{Engine, Campaign.Manager.WhiteOut};

    // Screens that only tell something
    TGameLogo Logo{Engine};
    TStoryMenu StoryMenu{Engine};
    TCreditsMenu CreditsMenu{Engine};
    TMapFailMenu MapFailMenu{Engine};
    TLoadFailMenu LoadFailMenu{Engine};

    // The combat's board
    TCombatEvents CombatEvents;
    TGameManagerView ManagerView{Engine, Combat, CombatEvents};
    TMapScroll MapScroll{Engine, Combat};
    TGameMapView MapView{Engine, Combat, MapScroll, CombatEvents};
    TPlayerOrigins PlayerOrigins{Engine, Combat, MapScroll};
    TPlayerOriginArrows OriginArrows{Engine, Combat, MapScroll};

    // The combat's pickers and panels
    TSpellCasting SpellCasting{Engine, Combat, CombatEvents};
    TEnchantMenu EnchantMenu{Engine, Combat, CombatEvents, MapScroll};
    TActiveWizardMenu ActiveWizardMenu{Engine, Combat, CombatEvents};
    const TPickerContext PickerContext{Engine, Combat, EnchantMenu, ActiveWizardMenu};
    TMouseColorMenu MouseColorMenu{PickerContext};
    TMouseMagicMenu MouseMagicMenu{PickerContext, MouseColorMenu};
    TKeybColorMenu KeybColorMenu{PickerContext};
    TKeybMagicMenu KeybMagicMenu{PickerContext, KeybColorMenu};
    TCombatReport CombatReport{Engine, Combat};

    // Reports
    TVersusReport VersusReport{Engine, Campaign};
    TStatusReport StatusReport{Engine, Campaign};
    TRewardReport RewardReport{Engine, Campaign};
    TVictoryStatusReport VictoryStatusReport{Engine, Campaign};

    // The world map
    TCampaignView CampaignView{Engine, Campaign, StatusReport, RewardReport, VersusReport};
    TMinimapScroll MinimapScroll{Engine, Campaign.Map};
    TGameMinimapView MinimapView{Engine, Campaign, MinimapScroll};
    TPlayerItemMenu PlayerItemMenu{Engine, Campaign};
    THintMenu HintMenu{Engine, Campaign, PlayerItemMenu};

    // The end of a campaign
    TVictoryMenu VictoryMenu{Engine, Campaign, VictoryStatusReport};
    TUnlockedMenu UnlockedMenu{Engine, Campaign, ScenarioList, ScenarioBrowser};

    // Menus
    TGameMainMenu MainMenu{Engine, Campaign, MusicScheduler};
    TMinimapMenu MinimapMenu{Engine, Campaign, ScenarioList, ScenarioBrowser};
    TWizardMenu WizardMenu{Engine, Campaign, StoryMenu};
    TSaveGameMenu SaveGameMenu{Engine, Campaign};
    TLoadGameMenu LoadGameMenu{Engine, Campaign};

private:
    bool StartQuickPlay();

    /// Whether the active screen has faded in, if it is one that has a tutorial page.
    bool IsScreenShown() const;
    /// Goes back to where the campaign stood before a combat that was broken off.
    void RestoreCampaign();
    bool IsRunning() const { return Loader.HasFinished() && !Loader.HasFailed(); }

    /// A press counts while the game runs, and ends a game that has failed to load.
    bool AcceptPress();
    void RunFrame();
    void RunTurboFrame();
    TColor ClearColor() const;
    void TakeScreenshot();

    bool CloseRequested = false;
    bool FirstFrame = true;
    TDuration LastRenderTick{};
};

} // namespace Game
