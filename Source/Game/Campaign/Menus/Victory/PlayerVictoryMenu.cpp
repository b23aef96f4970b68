#include "Game/Campaign/Menus/Victory/PlayerVictoryMenu.h"

#include "Game/Campaign/Menus/Icons/SpellHexagon.h"
#include "Game/Campaign/Menus/Icons/WizardPictures.h"
#include "Game/Campaign/Menus/Victory/VictoryMenuScripts.h"
#include "Game/Campaign/Reports/VictoryStatusReport.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Icons/HintBand.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {

namespace {

constexpr TSoundCue Fanfare{TSample::Victory, 22000, 2000, 0.65f};

/// The statistics are written across the portrait, and would be lost on its brightest glass.
constexpr TColor PortraitShade = 0xFF808088;

constexpr std::string_view ControlledHints[ControlKindCount] = {"ControlledMouse",  "ControlledKeyboard",
                                                                "ControlledNumpad", "ControlledEasy",
                                                                "ControlledMedium", "ControlledInsane"};

constexpr std::string_view BelongedHints[] = {"BelongedTeamRed",    "BelongedTeamGreen",  "BelongedTeamSkyBlue",
                                              "BelongedTeamYellow", "BelongedTeamOrange", "BelongedTeamWhite",
                                              "BelongedTeamPurple", "BelongedTeamBlue"};

struct TButtonEntry {
    TMenuSymbol Kind;
    std::string_view Hint;

    /// Counted from the right.
    int Slot;
    int Delay;
};

constexpr TButtonEntry Buttons[] = {
    {TMenuSymbol::Screenshot, "TakeScreenshot", 2, 4},
    {TMenuSymbol::Rankings, "ShowFinalRanking", 1, 0},
    {TMenuSymbol::MainMenu, "ReturnToMenu", 0, 8},
};

} // namespace

TVictoryMenu::TVictoryMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, TVictoryStatusReport& OwnRankings)
    : TMenuScreen(OwnEngine, ModeVictory, Layer::WizardScreen), Campaign(OwnCampaign), Rankings(OwnRankings)
{
    On(Events.EventMouseDown, Priority::Normal, &TVictoryMenu::MouseDownEvent);
}

void TVictoryMenu::Arrange()
{
    ShowHint(Root, HoveredHint());
    for (const TElement& Element : Elements)
        if (Element.Anchor)
            Element.Icon->Position = Element.Anchor->On(Frame);
    PlaceWizardFaces(Root, {Frame.Centre().X, Round(0.7f * Frame.Height())});
}

void TVictoryMenu::MouseDownEvent(TMouseButton)
{
    auto* Button = HoveredIcon<TVictoryButtonIcon>(Root);
    if (!Button)
        return;
    Engine.Play(Cue::Choose);
    if (Button->Kind == TMenuSymbol::Screenshot) {
        Button->ScreenshotPending = true;
        Button->Close();
    } else {
        Chosen = Button->Kind;
        CloseIcons(Root);
        Fade.Close();
    }
    std::erase_if(Elements, [](const TElement& Element) { return Element.Icon->IsClosing(); });
}

void TVictoryMenu::Build()
{
    Engine.Play(Fanfare);
    if (const TMiniPlayer* Player = Campaign.Players.GetPlayer(Winner)) {
        if (const TWizard* Wizard = Campaign.WizardOf(*Player))
            AddLargePortrait(Root, *Wizard, 0.85f, PortraitShade);
        AddTeamMates(*Player);
        AddBadges(*Player);
        AddStatistics(*Player, AddFavoriteSpell(*Player));
    }
    AddButtons();
}

template <typename TIcon, typename... TArguments>
void TVictoryMenu::AddElement(TAnchor Anchor, int Delay, std::string Hint, TArguments&&... Arguments)
{
    TIcon& Icon = AddIcon<TIcon>(Root, Engine.Random(65536), Delay, std::forward<TArguments>(Arguments)...);
    Elements.push_back({&Icon, Anchor, std::move(Hint)});
}

void TVictoryMenu::AddButtons()
{
    for (const TButtonEntry& Button : Buttons)
        AddElement<TVictoryButtonIcon>({{0.9, 0.9}, {-64 * Button.Slot, -24}}, Button.Delay,
                                       Engine.Phrases.GetText(Button.Hint), Button.Kind);
}

void TVictoryMenu::AddTeamMates(const TMiniPlayer& Player)
{
    int Count = 0;
    for (const TMiniPlayer& Mate : Campaign.Players) {
        const TWizard* Wizard = Campaign.WizardOf(Mate);
        if (&Mate == &Player || Mate.Team == NoTeam || Mate.Team != Player.Team || !Wizard)
            continue;
        auto& Face =
            AddIcon<TWizardFaceIcon>(Root, 100 + 10 * Count + Engine.Random(10), 4 * Count, *Wizard, TIconUse::Display);
        Elements.push_back({&Face, std::nullopt, Engine.Phrases.Format("TeamWizardHint", Mate.Name, Player.Name)});
        ++Count;
    }
    if (Count > 0)
        AddLabel(Engine.Phrases.GetText("TeamMates"), Engine.Fonts.ErasBk15, {0xFFFFF9BA, 0xFFFF9921},
                 {{0.5, 0.7}, {0, -32}}, 0);
}

void TVictoryMenu::AddBadges(const TMiniPlayer& Player)
{
    const TGameMessages& Phrases = Engine.Phrases;
    const TFont& Font = Engine.Fonts.ErasBk18;

    AddLabel(Phrases.GetText("Controller"), Font, {0xFFDCDC9C, 0xFFAB7F00}, {{0.2, 0.2}, {-28, 0}}, 0);
    AddElement<TControlIcon>({{0.2, 0.2}, {64, 0}}, 8,
                             Phrases.GetText(ControlledHints[static_cast<int>(Player.ControlKind)]), Player.ControlKind,
                             TIconUse::Display);

    const std::string_view TeamHint =
        IsIndexOf(Player.Team, BelongedHints) ? BelongedHints[Player.Team] : "BelongedTeamNone";
    AddLabel(Phrases.GetText("Team"), Font, {0xFFE8E2D3, 0xFFAE8F62}, {{0.5, 0.2}, {-28, 0}}, 12);
    AddElement<TTeamIcon>({{0.5, 0.2}, {40, 0}}, 16, Phrases.GetText(TeamHint), Player.Team, TIconUse::Display);

    AddLabel(Phrases.GetText("FavoriteColor"), Font, {0xFFFFFDE3, 0xFFFF9514}, {{0.8, 0.2}, {-28, 0}}, 20);
    AddElement<TFavColorIcon>({{0.8, 0.2}, {88, 0}}, 24, Phrases.GetText("FavoriteColorHint"),
                              FavoriteColor(Player.Usage));
}

bool TVictoryMenu::AddFavoriteSpell(const TMiniPlayer& Player)
{
    const TFavorite Favorite = FavoriteSpell(Player.Usage, Campaign.Book.Spells.Count());
    const TSpellEntry* Spell = Campaign.Book.Spells.GetSpell(Favorite.Index);
    if (!Spell)
        return false;

    const TMagicColor Dearest = DominantCostColor(Campaign.Book, Favorite.Index, Campaign.WizardOf(Player), 0);
    const TColor Color = Dearest == TMagicColor::None ? FreeSpellColor : TerritoryColor(GemCellColor(Dearest));
    AddLabel(Engine.Phrases.GetText("FavoriteSpell"), Engine.Fonts.ErasBk18, {0xFFF5CFFF, 0xFFA63BFF},
             {{0.25, 0.5}, {-20, 0}}, 0);
    AddElement<TSpellHexagon>(
        {{0.25, 0.5}, {90, -2}}, 0,
        Engine.Phrases.Format("FavoriteSpellHint", Spell->Text, Favorite.Count, Favorite.Percentage), Favorite.Index,
        Spell->Icon, Color, false);
    return true;
}

void TVictoryMenu::AddStatistics(const TMiniPlayer& Player, bool HasFavoriteSpell)
{
    const TGameMessages& Phrases = Engine.Phrases;
    const TPlayerUsage& Usage = Player.Usage;
    AddLabel(Phrases.Format("PlayerWonMatch", Player.Name), Engine.Fonts.ErasBd25, {0xFFFFC926, 0xFFFF6014},
             {{0.5, 0.075}}, 0);

    const std::tuple<std::string, TGradient, TVec2> Figures[] = {
        {Phrases.Format("Victories", Usage.CombatsWon), {0xFFCDFF59, 0xFF4FC173}, {0.25, 0.325}},
        {Phrases.Format("Combats", Usage.CombatsPlayed), {0xFFFFDF69, 0xFFFFA000}, {0.5, 0.325}},
        {Phrases.Format("Defeats", Usage.CombatsNotWon), {0xFFFFA769, 0xFFFF0000}, {0.75, 0.325}},
        {Phrases.Format("TotalScore", Usage.TotalArea), {0xFFECE9DA, 0xFFC9BB96}, {0.333, 0.4}},
        {Phrases.Format("AverageCoverage", 100.0 * Ratio(Usage.BoardShare, Usage.CombatsPlayed)),
         {0xFFE0D0B1, 0xFFC8A256},
         {0.667, 0.4}},
        {Phrases.Format("AverageRate", Ratio(Usage.TotalCellsGained, Usage.TurnsWithGain)),
         {0xFFECF3F9, 0xFFB9D2E8},
         {HasFavoriteSpell ? 0.75 : 0.5, 0.5}},
    };
    for (int Index = 0; const auto& [Text, Colors, Fraction] : Figures)
        AddLabel(Text, Engine.Fonts.ErasBk18, Colors, {Fraction}, 8 * Index++);
}

void TVictoryMenu::AddLabel(std::string Text, const TFont& Font, TGradient Colors, TAnchor Anchor, int Delay)
{
    AddElement<TVictoryTextIcon>(Anchor, Delay, "", std::move(Text), Font, Colors);
}

std::string TVictoryMenu::HoveredHint() const
{
    const auto Hovered = std::find_if(Elements.rbegin(), Elements.rend(),
                                      [](const TElement& Element) { return Element.Icon->HitTest(); });
    return Hovered == Elements.rend() ? "" : Hovered->Hint;
}

void TVictoryMenu::Leave()
{
    if (Chosen == TMenuSymbol::Rankings) {
        Frame.GameMode = ModeRankings;
        Rankings.Start();
        return;
    }
    Frame.FrameCounter = 0;
    Frame.CampaignActive = false;
    Frame.GameMode = Campaign.Manager.PendingKeyCode.empty() ? ModeMainMenu : ModeUnlocked;
}

} // namespace Game
