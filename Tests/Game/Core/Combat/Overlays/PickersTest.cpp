#include "Base/Lists.h"
#include "Game/Core/Combat/Pickers/RoundUtils.h"
#include "OverlayTest.h"

namespace Game {
namespace {

using enum TPickerAction;
using testing::ElementsAre;

std::vector<int> PlacesOf(TPickerMenu& Picker, TPickerAction Action)
{
    std::vector<int> Places;
    for (const TPickerIcon* Icon : Picker.Icons())
        if (Icon->Item.Action == Action)
            Places.push_back(Action == Spell ? Icon->Item.SpellIndex : Icon->Item.Place);
    return Places;
}

TEST(RoundRect, AnchorsLieOnTheEdgesAndCornersOfAnUnbrokenOutline)
{
    const TRoundRect Rect{{700, 500}, 100};
    const float Inset = 100 - 100 / std::sqrt(2.0f);
    const TVec2 Anchors[] = {{350, 0},   {700 - Inset, Inset}, {700, 250}, {700 - Inset, 500 - Inset},
                             {350, 500}, {Inset, 500 - Inset}, {0, 250},   {Inset, Inset}};
    for (int Index = -8; Index < 16; ++Index)
        EXPECT_LT(Distance(RoundRectPointAt(RoundRectAnchorOffset(Index, Rect), Rect), Anchors[Wrap(Index, 8)]), 0.01f)
            << Index;
    for (float Along = -3000; Along < 3000; Along += 5)
        ASSERT_NEAR(Distance(RoundRectPointAt(Along, Rect), RoundRectPointAt(Along + 5, Rect)), 5, 0.01f) << Along;
}

class MousePickers : public TOverlayTest {
protected:
    void SetUp() override { StartCombat(); }

    TPickerMenu& Colors() { return Game().MouseColorMenu; }
    TPickerMenu& Spells() { return Game().MouseMagicMenu; }

    void OpenSpellPicker()
    {
        Await(Colors());
        ClickOn(IconOf(Colors(), OpenSpells));
        Await(Spells());
    }
};

TEST_F(MousePickers, AGainfulColorIsPreviewedAndPlayedWithTheLeftButton)
{
    Await(Colors());
    EXPECT_EQ(PlacesOf(Colors(), Color), Human().ColorsWithGain([](int Gain) { return Gain > 0; }));
    EXPECT_EQ(Game().ActiveWizardMenu.ShownSlot(), 0);
    AddToGallery("Combat/Introduction");
    ASSERT_TRUE(TickUntil([&] { return Game().ActiveWizardMenu.ShownSlot() < 0; }, 160));

    const TPickerIcon& Icon = IconOf(Colors(), Color);
    const TCellColor Chosen = Icon.Item.Place;
    PointAt(Icon);
    EXPECT_EQ(Combat().Manager.OfferedColor, Chosen);
    AddToGallery("Combat/MouseColors");
    Click(Icon.Position, TMouseButton::Right);
    EXPECT_EQ(Combat().Players.Current, 0);

    Click(Icon.Position);
    EXPECT_EQ(Human().Usage.GetColorUses(Chosen), 1);
    EXPECT_EQ(TimesPlayed("MenuOpen.ogg"), 1);
    EXPECT_EQ(Frame().ActivePicker, TPicker::None);
    EXPECT_THAT(Colors().Icons(), testing::IsEmpty());
}

TEST_F(MousePickers, OneSpellATurnIsPaidForAndAnnounced)
{
    const int Cast = SpellOf("GemLock");
    const int Other = SpellOf("Leakage");
    GiveMagic(Sequence(Game().Book.Spells.Count()), 3);
    OpenSpellPicker();
    PointAt(IconOf(Spells(), Spell, Cast));
    EXPECT_EQ(Game().ActiveWizardMenu.HoveredSpell, Cast);
    AddToGallery("Combat/MouseSpells");

    const float FillBefore = Human().Magic.GetFillRatio();
    ClickOn(IconOf(Spells(), Spell, Cast));
    EXPECT_LT(Human().Magic.GetFillRatio(), FillBefore);
    EXPECT_TRUE(Combat().Enchantments.HasKindFrom(TEnchantmentKind::GemLock, 0));
    Tick(20);
    AddToGallery("Combat/SpellFlying");
    Tick(60);
    EXPECT_EQ(Frame().ActivePicker, TPicker::MouseColor);
    EXPECT_EQ(Game().EnchantMenu.Icons().size(), 1u);
    EXPECT_EQ(Game().SpellCasting.FreeRow(), 1);
    AddToGallery("Combat/SpellCast");

    GiveMagic({Cast, Other}, 3);
    OpenSpellPicker();
    ClickOn(IconOf(Spells(), Spell, Other));
    EXPECT_EQ(Frame().ActivePicker, TPicker::MouseMagic);
    EXPECT_THAT(Human().Usage.SpellsCast, ElementsAre(Cast));
    Tick(200);
    AddToGallery("Combat/SpellsGreyed");
}

TEST_F(MousePickers, AnIconWaitingToCloseNeitherSwellsNorChimes)
{
    Await(Colors());
    const TPickerIcon& Last = *Colors().Icons().back();
    ClickOn(IconOf(Colors(), Hide));
    ASSERT_TRUE(Last.IsClosing());
    ASSERT_GT(Last.Delay, 3);

    const float Size = Last.Size;
    const int Chimes = TimesPlayed("ItemFocus.ogg");
    MoveMouse(Last.Position);
    Tick(3);
    EXPECT_EQ(Last.Alpha, 1);
    EXPECT_EQ(Last.Size, Size);
    EXPECT_EQ(TimesPlayed("ItemFocus.ogg"), Chimes);
}

TEST_F(MousePickers, TheRingStaysWhereThePlayerTurnedIt)
{
    Resize({1920, 1080});
    Await(Colors());
    ClickOn(IconOf(Colors(), Turn));
    OpenSpellPicker();
    EXPECT_EQ(Spells().Ring.RingPosition, 3);
    PointAt(*Spells().Icons().front());
    AddToGallery("Combat/MouseSpellsLarge");
    ClickOn(IconOf(Spells(), Turn));
    Await(Spells());
    ClickOn(IconOf(Spells(), Back));
    Await(Colors());
    ClickOn(IconOf(Colors(), Color));
    Await(Colors());
    EXPECT_EQ(Combat().CombatRound, 1);
    EXPECT_EQ(Combat().Players[1].PickerRingPosition, 4);
    EXPECT_EQ(IconOf(Colors(), OpenSpells).Position.X, Frame().Width() - 50);

    PointAt(IconOf(Colors(), Hide));
    EXPECT_EQ(Game().ActiveWizardMenu.HoveredAction, TActionHint::Hide);
    AddToGallery("Combat/RingTurned");
}

TEST_F(MousePickers, AHiddenPickerReturnsOnAClickAndLeavesNoBandWhenTheTurnIsSkipped)
{
    Await(Colors());
    ClickOn(IconOf(Colors(), Hide));
    Tick(150);
    EXPECT_TRUE(Frame().PickerHidden);
    EXPECT_THAT(Colors().Icons(), testing::IsEmpty());
    AddToGallery("Combat/PickerHidden");
    const TPixmap& Screen = Paint();
    const int Bottom = Frame().Height() - 1;
    EXPECT_LT(RedOf(Screen[{5, Bottom}]) + 20, RedOf(Screen[{5, Bottom - 1}])) << "no dark line on the last row";
    Click(Frame().Centre());

    OpenSpellPicker();
    ClickOn(IconOf(Spells(), Hide));
    Tick();
    PressKey(Key::Function(2));
    Tick();
    EXPECT_EQ(Frame().ActivePicker, TPicker::None);
    EXPECT_FALSE(Spells().Hidden);
    EXPECT_FALSE(Frame().PickerHidden);
}

TEST_F(MousePickers, NoPickerOutlivesACombatThatIsBrokenOff)
{
    OpenSpellPicker();
    Frame().QuickPlay = false;
    PressKey(Key::Escape);
    PressKey(Key::Function(4));
    ASSERT_TRUE(TickUntilMode(ModeMainMenu));
    Tick();
    EXPECT_EQ(Frame().ActivePicker, TPicker::None);
    EXPECT_EQ(Game().ActiveWizardMenu.ShownSlot(), -1);
}

struct TKeyLayout {
    const char* Name;
    TInputDevice Device;
    int Zero;
    int Hide;
    int Turn;
    int OtherPlayersZero;
};

class KeyboardPickers : public TOverlayTest, public testing::WithParamInterface<TKeyLayout> {
protected:
    void SetUp() override
    {
        StartCombat();
        Human().InputDevice = GetParam().Device;
        Await(Colors());
    }

    TPickerMenu& Colors() { return Game().KeybColorMenu; }
    TPickerMenu& Spells() { return Game().KeybMagicMenu; }
    int Digit(int Number) { return GetParam().Zero + Number; }

    void PressTwice(int VirtualKey)
    {
        PressKey(VirtualKey);
        PressKey(VirtualKey);
    }

    void Show(const std::string& State) { AddToGallery(std::string("Combat/") + GetParam().Name + State); }
};

TEST_P(KeyboardPickers, TheFirstPressArmsAColorAndTheSecondPlaysIt)
{
    EXPECT_EQ(Keyboard.IsNumLockOn(), GetParam().Device == TInputDevice::Keypad);
    PressTwice(GetParam().Hide);
    Tick(160);
    EXPECT_TRUE(Frame().PickerHidden);
    Show("Hidden");
    PressKey(GetParam().Hide);
    Await(Colors());

    const std::vector<int> Offered = PlacesOf(Colors(), Color);
    ASSERT_GE(Offered.size(), 2u);
    PressTwice(Digit(Combat().Players.GetOriginColor(0) + 1));
    PressTwice(GetParam().OtherPlayersZero + Offered[0] + 1);
    EXPECT_EQ(Combat().Manager.OfferedColor, NoColor);
    for (const int Armed : {Offered[0], Offered[1], Offered[0]}) {
        PressKey(Digit(Armed + 1));
        Tick(20);
        EXPECT_EQ(Combat().Manager.OfferedColor, Armed);
    }
    Show("Colors");

    PressTwice(GetParam().Turn);
    Await(Colors());
    PressKey(Digit(Offered[1] + 1));
    PressKey(Digit(Offered[1] + 1), true);
    EXPECT_EQ(Human().Usage.GetColorUses(Offered[1]), 1);
    EXPECT_EQ(Human().PickerRingPosition, 3);
}

TEST_P(KeyboardPickers, TenSpellsComeInPagesAndOnlyAnAffordableOneIsCast)
{
    GiveMagic(Sequence(9), 0);
    PressTwice(Digit(0));
    Await(Spells());
    EXPECT_EQ(PlacesOf(Spells(), Spell), Sequence(9));
    PressTwice(Digit(9));
    EXPECT_THAT(Human().Usage.SpellsCast, testing::IsEmpty());
    PressTwice(Digit(0));
    Await(Colors());
    Tick(160);

    const int Wanted = SpellOf("Leakage");
    GiveMagic(Sequence(9), 3);
    Human().Magic.Learn(Wanted);
    PressTwice(Digit(0));
    Await(Spells());
    PressKey(Digit(3));
    Tick(40);
    Show("Spells");
    for (const std::vector<int>& Page : {std::vector{8, Wanted}, Sequence(8), std::vector{8, Wanted}}) {
        PressKey(Digit(9));
        PressTwice(Digit(2)); // Too early: the page is still turning.
        Await(Spells());
        EXPECT_EQ(PlacesOf(Spells(), Spell), Page);
    }

    PressTwice(Digit(2));
    EXPECT_THAT(Human().Usage.SpellsCast, ElementsAre(Wanted));
    Await(Colors());
    EXPECT_EQ(Frame().ActivePicker, TPicker::KeyboardColor);
}

INSTANTIATE_TEST_SUITE_P(, KeyboardPickers,
                         testing::Values(TKeyLayout{"Keyboard", TInputDevice::Keyboard, Key::Digit(0), Key::Backspace,
                                                    Key::Tab, Key::Keypad(0)},
                                         TKeyLayout{"Keypad", TInputDevice::Keypad, Key::Keypad(0), Key::KeypadPoint,
                                                    Key::Enter, Key::Digit(0)}),
                         [](const auto& Info) { return Info.param.Name; });

} // namespace
} // namespace Game
