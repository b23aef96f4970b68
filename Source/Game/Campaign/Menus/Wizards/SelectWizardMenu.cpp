#include "Game/Campaign/Menus/Wizards/SelectWizardMenu.h"

#include "Game/Campaign/Interludes/StoryMenu.h"
#include "Game/Campaign/Menus/Icons/Placement.h"
#include "Game/Campaign/Menus/Wizards/WizardMenuScripts.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Icons/HintBand.h"

namespace Game {

namespace {

constexpr THeading FacesLabel{"WizardType", &TGameFonts::ErasBk15, {0xFFFFE389, 0xFFFFA21B}, {{0.5, 0.15}, {0, -48}}};

constexpr THeading Labels[] = {
    {"Team", &TGameFonts::ErasBk15, {0xFFE8E2D3, 0xFFAE8F62}, {{0.9, 0.5}, {-25, -144}}},
    {"Participants", &TGameFonts::ErasBk15, {0xFFFFCF62, 0xFFFF0000}, {{0.1, 0.85}, {16, -92}}},
    {"WizardName", &TGameFonts::ErasBk15, {0xFFCDFF52, 0xFF40852C}, {{0.5, 0.25}, {0, -16}}},
    {"Controller", &TGameFonts::ErasBk15, {0xFFDCDC9C, 0xFFAB7F00}, {{0.2, 0.55}, {-24, -144}}},
    {"Realms", &TGameFonts::ErasBk18, {0xFFFFFDE3, 0xFFFF9514}, {{0.35, 0.4}, {0, 0}}},
};

/// From "no team" on.
constexpr std::string_view TeamHints[] = {"PickTeamNoTeam",  "PickTeamRed",    "PickTeamGreen",
                                          "PickTeamSkyBlue", "PickTeamYellow", "PickTeamOrange",
                                          "PickTeamWhite",   "PickTeamPurple", "PickTeamBlue"};

constexpr std::string_view ControlHints[ControlKindCount] = {"ControllerMouse",  "ControllerKeyboard",
                                                             "ControllerNumpad", "ControllerEasy",
                                                             "ControllerMedium", "ControllerInsane"};

constexpr std::string_view RealmHints[MagicColorCount] = {"MagicYellowDesc", "MagicBlueDesc", "MagicRedDesc",
                                                          "MagicPurpleDesc", "MagicGreenDesc"};

/// Columns and rows of the teams' flower; the controllers' triangle is its upper part.
constexpr TPoint FlowerCells[] = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {1, 4}};

constexpr TPoint HexPitch{54, 46};

namespace Order {
constexpr int Choices = 2000;
constexpr int BackButton = 2100;
constexpr int Players = 4000;
constexpr int Realms = 6000;
constexpr int Texts = 9000;
} // namespace Order

/// Ticks between icons that appear together.
constexpr int Stagger = 4;

TVec2 FlowerOffset(int Index)
{
    const auto [Column, Row] = FlowerCells[Index];
    return {HexPitch.X * Column + Row % 2 * HexPitch.X / 2 - 80, HexPitch.Y * Row - 100};
}

/// Puts all icons of a class at a point of the screen, each moved by its own offset.
template <typename T>
void Place(TScriptObject& Root, TVec2 Anchor, auto OffsetOf)
{
    for (T* Icon : Root.ChildrenOf<T>())
        Icon->Position = Round(Anchor + OffsetOf(*Icon));
}

} // namespace

TWizardMenu::TWizardMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStoryMenu& OwnStory)
    : TMenuScreen(OwnEngine, ModeWizardSetup, Layer::WizardScreen), Campaign(OwnCampaign), Story(OwnStory)
{
    On(Events.EventMouseDown, Priority::Normal, &TWizardMenu::MouseDownEvent);
}

TMiniPlayer* TWizardMenu::CurrentPlayer()
{
    return Campaign.Players.GetPlayer(Current);
}

void TWizardMenu::Build()
{
    Current = 0;
    for (int Index = 0; Index < CountOf(TeamHints); ++Index)
        AddIcon<TTeamIcon>(Root, Order::Choices + Index, Stagger * Index, NoTeam + Index, TIconUse::Choice);
    for (int Kind = 0; Kind < ControlKindCount; ++Kind)
        AddIcon<TControlIcon>(Root, Order::Choices + Kind, Stagger * Kind, TControlKind(Kind), TIconUse::Choice);
    AddIcon<TMenuButtonIcon>(Root, Order::Choices, 0);
    AddIcon<TMenuHexButton>(Root, Order::BackButton, Stagger, TMenuSymbol::Back);
    for (int Index = 0; Index < CountOf(Labels); ++Index)
        AddIcon<THeadingIcon>(Root, Order::Texts, Stagger * Index, Labels[Index]);
    PresentPlayer();
}

void TWizardMenu::PresentPlayer()
{
    const TMiniPlayer* Player = CurrentPlayer();
    if (!Player)
        return;

    CloseIcons<TEditBoxIcon>(Root);
    AddIcon<TEditBoxIcon>(Root, Engine.Random(Order::Players), 0, Player->Name);

    CloseIcons<TLargePortraitIcon>(Root);
    for (TMagicColorIcon* Realm : OpenIcons<TMagicColorIcon>(Root)) {
        if (Realm->Alpha >= 1)
            Realm->Delay = 2 * Stagger * Realm->Slot;
        Realm->Close();
    }
    if (const TWizard* Wizard = Campaign.WizardOf(*Player)) {
        AddLargePortrait(Root, *Wizard, 0.75f);
        PresentRealms(*Wizard);
    }
}

void TWizardMenu::PresentRealms(const TWizard& Wizard)
{
    for (int Slot = 0; const TMagicColor Color : MagicColors) {
        if (!Wizard.Magic.HasColor(Color))
            continue;
        AddIcon<TMagicColorIcon>(Root, Order::Realms + 50 * Slot + Engine.Random(50),
                                 2 * Stagger * static_cast<int>(Color), Color, Slot);
        ++Slot;
    }
}

void TWizardMenu::Arrange()
{
    if (!Fade.IsClosing()) {
        ApplyEditBox();
        UpdateFaces();
        UpdatePlayerIcons();
        UpdateChoices();
        ShowHint(Root, HintText());
    }
    PlaceIcons();
}

void TWizardMenu::ApplyEditBox()
{
    const auto* Name = FindOpenIcon<TEditBoxIcon>(Root);
    if (Name && Campaign.LineUp.Rename(Current, Name->Edit.GetText()))
        PresentPlayer();
}

void TWizardMenu::UpdateFaces()
{
    const TWizards& Wizards = Campaign.Book.Wizards;
    int Created = 0;
    for (int Index = 0; Index < Wizards.Count(); ++Index) {
        auto* Face =
            FindOpenIcon<TWizardMenuWizardIcon>(Root, [Index](const auto& Icon) { return Icon.Index == Index; });
        const bool Offered = Campaign.LineUp.IsWizardOffered(Index);
        if (Face && !Offered)
            Face->Close();
        else if (!Face && Offered)
            AddIcon<TWizardMenuWizardIcon>(Root, 100 * Index + Engine.Random(100), Stagger * Created++,
                                           *Wizards.GetWizard(Index), Index);
    }

    const bool HasFaces = FindOpenIcon<TWizardMenuWizardIcon>(Root) != nullptr;
    auto* Heading = FindOpenIcon<THeadingIcon>(Root, [](const auto& Icon) { return &Icon.Heading == &FacesLabel; });
    if (Heading && !HasFaces)
        Heading->Close();
    else if (!Heading && HasFaces)
        AddIcon<THeadingIcon>(Root, Order::Texts, 0, FacesLabel);
}

void TWizardMenu::UpdatePlayerIcons()
{
    int Created = 0;
    for (int Index = 0; Index < Campaign.Players.Count(); ++Index) {
        const TMiniPlayer& Player = Campaign.Players[Index];
        const TWizard* Wizard = Campaign.WizardOf(Player);
        auto* Old = FindOpenIcon<TPlayerIcon>(Root, [Index](const auto& Icon) { return Icon.Player == Index; });
        if (!Wizard || (Old && Old->Picture == Wizard->Icon && Old->Team == Player.Team))
            continue;
        if (Old) {
            Old->SetDrawOrder(Order::Players + 2 * Index);
            Old->Close();
        }
        AddIcon<TPlayerIcon>(Root, Order::Players + 2 * Index + 1, Stagger * Created++, Index, Wizard->Icon,
                             Player.Team);
    }
}

void TWizardMenu::UpdateChoices()
{
    const TMiniPlayer* Player = CurrentPlayer();
    for (TPlayerIcon* Icon : OpenIcons<TPlayerIcon>(Root))
        Icon->Selected = Icon->Player == Current;
    for (TTeamIcon* Icon : OpenIcons<TTeamIcon>(Root)) {
        Icon->Enabled = Player && Campaign.LineUp.CanJoinTeam(Current, Icon->Team);
        Icon->Selected = Player && Icon->Team == Player->Team;
    }
    for (TControlIcon* Icon : OpenIcons<TControlIcon>(Root)) {
        Icon->Enabled = Player && Campaign.LineUp.CanUseControl(Current, Icon->Kind);
        Icon->Selected = Player && Icon->Kind == Player->ControlKind;
    }
}

void TWizardMenu::PlaceIcons()
{
    PlaceWizardFaces(Root, Round(Frame.At(0.5f, 0.15f) - TVec2(0, 16)));
    Place<TEditBoxIcon>(Root, Frame.At(0.5f, 0.25f), [](const auto&) { return TVec2(0, 16); });
    Place<TMagicColorIcon>(Root, Frame.At(0.35f, 0.4f),
                           [](const auto& Icon) { return TVec2(74 + HexPitch.X * Icon.Slot, 0); });
    Place<TTeamIcon>(Root, Frame.At(0.9f, 0.5f), [](const auto& Icon) { return FlowerOffset(Icon.Team - NoTeam); });
    Place<TControlIcon>(Root, Frame.At(0.2f, 0.55f),
                        [](const auto& Icon) { return FlowerOffset(static_cast<int>(Icon.Kind)); });
    Place<TPlayerIcon>(Root, Frame.At(0.1f, 0.85f), [](const auto& Icon) {
        return TVec2(HexPitch.X / 2 * Icon.Player - 32, Icon.Player % 2 * HexPitch.Y - 48);
    });
    Place<TMenuButtonIcon>(Root, Frame.At(0.9f, 0.9f), [](const auto&) { return TVec2(0, -24); });
    Place<TMenuHexButton>(Root, Frame.At(0.9f, 0.9f), [](const auto&) { return TVec2(-88, -24); });
    PlaceHeadings(Root);
}

std::string TWizardMenu::HintText()
{
    const TGameMessages& Phrases = Engine.Phrases;
    if (const auto* Realm = HoveredIcon<TMagicColorIcon>(Root))
        return Phrases.GetText(RealmHints[static_cast<int>(Realm->Color)]);
    if (HoveredIcon<TMenuHexButton>(Root))
        return Phrases.GetText("BackToMinimapMenu");
    if (HoveredIcon<TMenuButtonIcon>(Root))
        return Phrases.GetText("StartPlayingMinimap");
    if (const auto* Control = HoveredIcon<TControlIcon>(Root))
        return Phrases.GetText(ControlHints[static_cast<int>(Control->Kind)]);
    if (const auto* Participant = HoveredIcon<TPlayerIcon>(Root))
        return Phrases.Format("ChangePlayerSettings", Campaign.Players[Participant->Player].Name);
    if (const auto* Team = HoveredIcon<TTeamIcon>(Root))
        return Phrases.GetText(TeamHints[Team->Team - NoTeam]);
    if (const auto* Face = HoveredIcon<TWizardMenuWizardIcon>(Root))
        return Phrases.Format("ChangeWizardType", Face->Wizard.Name);
    return {};
}

void TWizardMenu::MouseDownEvent(TMouseButton Button)
{
    if (Button != TMouseButton::Left || Fade.IsClosing())
        return;

    // No frame need have passed since the last key or click.
    Arrange();
    if (ClickChoice() || ClickButton())
        Engine.Play(Cue::Choose);
}

bool TWizardMenu::ClickChoice()
{
    TMiniPlayer* Player = CurrentPlayer();
    if (!Player)
        return false;

    if (const auto* Face = HoveredIcon<TWizardMenuWizardIcon>(Root)) {
        Campaign.LineUp.ChangeWizard(Current, Face->Index);
        PresentPlayer();
    } else if (const auto* Team = HoveredIcon<TTeamIcon>(Root)) {
        Player->Team = Team->Team;
    } else if (const auto* Other = HoveredIcon<TPlayerIcon>(Root); Other && Other->Player != Current) {
        Current = Other->Player;
        PresentPlayer();
    } else if (const auto* Control = HoveredIcon<TControlIcon>(Root)) {
        Player->ControlKind = Control->Kind;
    } else {
        return false;
    }
    return true;
}

bool TWizardMenu::ClickButton()
{
    const bool Starting = HoveredIcon<TMenuButtonIcon>(Root) != nullptr;
    if (!Starting && !HoveredIcon<TMenuHexButton>(Root))
        return false;

    GoingBack = !Starting;
    if (Starting)
        Campaign.Manager.WhiteOut = FullWhiteOut;
    CloseIcons(Root);
    Fade.Close();
    return true;
}

void TWizardMenu::Leave()
{
    if (GoingBack) {
        Frame.GameMode = ModeSelectScenario;
        return;
    }

    Campaign.Manager.NewCampaign();
    if (Campaign.Map.StoryKey.empty()) {
        Frame.GameMode = ModeWorldMap;
        return;
    }
    Story.Title = Campaign.Map.Title;
    Story.SetText(Engine.Stories.GetText(Campaign.Map.StoryKey));
    Frame.GameMode = ModeStory;
}

} // namespace Game
