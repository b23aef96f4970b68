#include "Framework/Widgets/CanvasWidget.h"
#include "Framework/Widgets/FrameLoop.h"
#include "Framework/Widgets/Pictures.h"
#include "Platform/Keyboard/Keys.h"
#include "Support/Gallery.h"
#include "Support/GraphicsDrivers.h"
#include "Support/TemporaryFolder.h"
#include "Support/WidgetTest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>

namespace {

constexpr TPoint SceneSize{400, 300};
constexpr TColor Orange = 0xFFFF8000;

/// Four smooth patterns, translucent towards the right.
TImage MakeImage(TImageOptions Options = {})
{
    TPixmap Sheet({42, 46});
    for (int Y = 0; Y < Sheet.Size().Y; ++Y) {
        for (int X = 0; X < Sheet.Size().X; ++X)
            Sheet[{X, Y}] = MakeColor(X * 6, Y * 5, Round(128 + 120 * std::sin((X + Y) / 3.0)), 255 - X % 21 * 8);
    }
    return TImage({Sheet, {21, 23}, 4}, Options);
}

/// Every kind of shape, in a row for each blend.
void DrawScene(TCanvas& Canvas)
{
    const TImage Image = MakeImage();
    const TImage MipMapped = MakeImage({.MipMapped = true});
    const TCornerColors Rainbow{0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x40FFFFFF};
    Canvas.Fill(Canvas.Bounds(), TCornerColors::Horizontal(0xFF304060, 0xFFA09070));
    float Top = 5;
    for (const Blend Mode : {Blend::Normal, Blend::Shadow, Blend::Additive, Blend::InverseMultiply}) {
        Canvas.Draw(Image, 0, TQuad({-4, Top}, Image.PatternSize()), White, Mode);
        Canvas.Draw(Image, 1, TQuad({20, Top + 0.5}, Image.PatternSize()), 0xC080FFFF, Mode);
        Canvas.Draw(Image, 2, TQuad({20.5, Top + 30}, Image.PatternSize()), {Orange, White}, Mode);
        Canvas.Draw(Image, 3, {45.3, Top, 50, 61.4}, {White, 0x40FF8000}, Mode);
        Canvas.Draw(Image, 1, TQuad::Around({130, Top + 30}, 44).Rotated(0.6f), Rainbow, Mode);
        Canvas.Draw(MipMapped, 3, {165, Top, 9, 10}, White, Mode);
        Canvas.Draw(MipMapped, 2, TQuad(165, Top + 20, 5, 5).Mirrored(), White, Mode);
        Canvas.DrawMapped(Image, {0.2, 0.2, 0.5, 1}, {{180, Top}, {230, Top + 8}, {220, Top + 60}, {185, Top + 50}},
                          White, Mode);
        Canvas.FillDisc({262, Top + 30}, 20, 0x00FF8000, Orange, Mode);
        Canvas.FillRing({262, Top + 30}, 20, 30, 0xA0000000, 0, Mode);
        Canvas.Line({300, Top}, {330, Top + 61}, White, Orange);
        Canvas.Outline({298.5, Top, 36, 62}, 0x80FFFFFF);
        const TClipScope Clip(Canvas, {345, Top + 9, 90, 40});
        const TVec2 Apex{350, Top + 66};
        Canvas.Fill({{340, Top}, {410, Top + 20}, Apex, Apex}, {Orange, White, 0x200000FF, 0x200000FF}, Mode);
        Top += 72;
    }
}

int Difference(TColor A, TColor B)
{
    return std::max({std::abs(AlphaOf(A) - AlphaOf(B)), std::abs(RedOf(A) - RedOf(B)),
                     std::abs(GreenOf(A) - GreenOf(B)), std::abs(BlueOf(A) - BlueOf(B))});
}

/// A test on a real display, which OpenGL needs.
class Devices : public testing::Test {
public:
    ~Devices() override { KeepGraphicsDriversLoaded(); }

protected:
    static void Show(TCanvasWidget& Widget, TPoint Size)
    {
        Widget.resize(Size.X, Size.Y);
        Widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Widget));
    }

private:
    std::string Name = "DeviceTests";
    std::array<char*, 2> Arguments{Name.data(), nullptr};
    int ArgumentCount = 1;
    QApplication Application{ArgumentCount, Arguments.data()};
};

TEST_F(Devices, DrawTheSamePicture)
{
    std::vector<TPixmap> Frames;
    for (const bool Hardware : {false, true}) {
        TCanvasWidget Widget({.Hardware = Hardware});
        ASSERT_EQ(Widget.IsHardware(), Hardware);
        Show(Widget, SceneSize);
        ASSERT_TRUE(Widget.Render(Black, DrawScene));
        Frames.push_back(Widget.ReadFrame());
        ASSERT_EQ(Frames.back().Size(), SceneSize);
        if (const std::optional<TPath> File = GalleryFile(Hardware ? "Devices/OpenGL" : "Devices/Software")) {
            EXPECT_TRUE(SavePng(Frames.back(), *File));
        }
    }
    int Unlike = 0;
    for (int Index = 0; Index < SceneSize.X * SceneSize.Y; ++Index)
        Unlike += Difference(Frames[0].Pixels()[Index], Frames[1].Pixels()[Index]) > 4;
    // A pixel whose centre all but touches a slanted edge may fall to either side.
    EXPECT_LE(Unlike, 20);
}

TEST_F(Devices, OpenGLNeverShowsAnImageThatHasGone)
{
    TCanvasWidget Widget({.Hardware = true});
    Show(Widget, SceneSize);
    for (const TColor Color : {Orange, White, Orange}) {
        Widget.Render(Black, [&](TCanvas& Canvas) {
            for (const TColor Shown : {Black, Color})
                Canvas.Draw(TImage(TImageRecord::Single(TPixmap({1, 1}, Shown))), 0, Canvas.Bounds());
        });
        EXPECT_EQ((Widget.ReadFrame()[{9, 9}]), Color);
    }
}

TEST_F(Devices, ShowAFixedFrameBetweenBarsAndMapTheMouseBack)
{
    for (const bool Hardware : {false, true}) {
        TCanvasWidget Widget({.Hardware = Hardware});
        Widget.SetFixedFrameSize({100, 100});
        Show(Widget, {400, 200});
        Widget.Render(White, [](TCanvas& Canvas) { Canvas.Fill({0, 0, 50, 50}, Orange); });
        EXPECT_EQ(Widget.ReadFrame().Size(), (TPoint{100, 100}));

        const auto IsOnScreen = [&] {
            const TPixmap Seen = ToPixmap(Widget.screen()->grabWindow(Widget.winId()).toImage());
            return Seen[{99, 50}] == Black && Seen[{100, 0}] == Orange && Seen[{195, 95}] == Orange
                   && Seen[{150, 150}] == White && Seen[{299, 199}] == White && Seen[{300, 50}] == Black;
        };
        EXPECT_TRUE(QTest::qWaitFor(IsOnScreen)) << Hardware;

        std::vector<std::tuple<int, int, int>> Presses;
        Widget.OnMouseDown = [&](int Button, TPoint At) { Presses.emplace_back(Button, At.X, At.Y); };
        QTest::mouseClick(Widget.windowHandle(), Qt::LeftButton, {}, {151, 20});
        QTest::mouseClick(Widget.windowHandle(), Qt::RightButton, {}, {390, 199});
        QTest::mouseDClick(Widget.windowHandle(), Qt::MiddleButton, {}, {5, 100});
        EXPECT_EQ(Presses, (decltype(Presses){{0, 25, 10}, {1, 99, 99}, {2, 0, 50}, {2, 0, 50}}));
    }
}

TEST_F(Devices, ShowSixteenBitColourWhenAskedTo)
{
    for (const bool Hardware : {false, true}) {
        TCanvasWidget Widget({.Hardware = Hardware, .HighBitDepth = false});
        Show(Widget, {40, 40});
        Widget.Render(0xFFFF4143, [](TCanvas&) {});

        const auto IsCoarsened = [&] {
            return ToPixmap(Widget.screen()->grabWindow(Widget.winId()).toImage())[{9, 9}] == 0xFFFF4142;
        };
        EXPECT_TRUE(QTest::qWaitFor(IsCoarsened)) << Hardware;
    }
}

TEST_F(Devices, WidgetReportsKeysAndCharacters)
{
    TCanvasWidget Widget({.Hardware = false});
    std::vector<std::pair<int, bool>> Keys;
    std::u32string Typed;
    Widget.OnKeyDown = [&](int VirtualKey, bool Control) { Keys.emplace_back(VirtualKey, Control); };
    Widget.OnKeyPress = [&](char32_t Character) { Typed += Character; };
    const auto Press = [&](int QtKey, const QString& Text, Qt::KeyboardModifiers Modifiers = {}) {
        QKeyEvent Event(QEvent::KeyPress, QtKey, Modifiers, Text);
        QApplication::sendEvent(&Widget, &Event);
    };
    Press(Qt::Key_A, "a");
    Press(Qt::Key_V, "v", Qt::ControlModifier);
    Press(Qt::Key_Delete, "\x7F");
    Press(Qt::Key_Tab, "");
    Press(Qt::Key_Eacute, "é");
    QInputMethodEvent Composed;
    Composed.setCommitString("ë");
    Widget.SetComposing(true);
    QApplication::sendEvent(&Widget, &Composed);
    EXPECT_EQ(Keys, (decltype(Keys){{'A', false}, {'V', true}, {Key::Delete, false}, {Key::Tab, false}}));
    EXPECT_EQ(Typed, U"aéë");
}

TEST_F(Devices, KeypadEditsWhereTextIsTypedAndNumLockIsOff)
{
    TCanvasWidget Widget({.Hardware = false});
    std::vector<int> Keys;
    std::u32string Typed;
    Widget.OnKeyDown = [&](int VirtualKey, bool) { Keys.push_back(VirtualKey); };
    Widget.OnKeyPress = [&](char32_t Character) { Typed += Character; };
    // As the keypad reports itself: with NumLock off as the key marked below the digit, typing nothing.
    const auto Press = [&](int QtKey, const QString& Text = {}) {
        QKeyEvent Event(QEvent::KeyPress, QtKey, Qt::KeypadModifier, Text);
        QApplication::sendEvent(&Widget, &Event);
    };
    Press(Qt::Key_Home);
    Widget.SetComposing(true);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    Press(Qt::Key_7, "7");
    Press(Qt::Key_Asterisk, "*");
    EXPECT_EQ(Keys, (std::vector{Key::Keypad(7), Key::Home, Key::Delete, Key::Keypad(7), Key::KeypadMultiply}));
    EXPECT_EQ(Typed, U"7*");
}

TEST_F(Devices, FrameLoopIsNotEnteredTwiceAndStops)
{
    TCanvasWidget Widget({.Hardware = false});
    std::string Calls;
    TFrameLoop Loop(Widget, [&] {
        Calls += '(';
        QTest::qWait(10);
        Calls += ')';
        if (Calls.size() >= 4)
            Loop.Stop();
    });
    Loop.Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Calls.size() >= 4; }));
    QTest::qWait(30);
    EXPECT_EQ(Calls, "()()");
}

using WithoutOpenGL = TWidgetTest;

TEST_F(WithoutOpenGL, TheSoftwareDeviceStandsIn)
{
    TCanvasWidget Widget({.Hardware = true});
    Widget.resize(3, 2);
    EXPECT_FALSE(Widget.IsHardware());
    ASSERT_TRUE(Widget.Render(Orange, [](TCanvas&) {}));
    EXPECT_EQ(Widget.ReadFrame(), TPixmap({3, 2}, Orange));
}

TEST(Pictures, SurviveAPngFile)
{
    const TTemporaryFolder Folder;
    TPixmap Picture({3, 2}, Orange);
    Picture[{2, 0}] = 0x40112233;
    ASSERT_TRUE(SavePng(Picture, Folder / "shot.png"));
    EXPECT_EQ(LoadPicture(Folder / "shot.png"), Picture);
    EXPECT_FALSE(SavePng(Picture, Folder / "missing/shot.png"));
}

} // namespace

/// The session bus library keeps one block for the life of the process, which the leak sanitizer would count
/// against us.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
