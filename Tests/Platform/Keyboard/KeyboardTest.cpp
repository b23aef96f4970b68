#include "Platform/Keyboard/KeyboardReader.h"
#include "Support/WidgetTest.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {

using Keyboard = TWidgetTest;

TEST_F(Keyboard, TranslatesKeysWhateverNumLockAndTheLayoutSay)
{
    constexpr int CyrillicEf = 0x424;
    const struct {
        int QtKey;
        Qt::KeyboardModifier Modifier;
        quint32 ScanCode;
        int Expected;
    } Cases[] = {
        {Qt::Key_1, Qt::NoModifier, 0, 49},           {Qt::Key_1, Qt::KeypadModifier, 87, 97},
        {Qt::Key_End, Qt::KeypadModifier, 87, 97},    {Qt::Key_End, Qt::NoModifier, 115, 35},
        {Qt::Key_Clear, Qt::KeypadModifier, 84, 101}, {Qt::Key_Enter, Qt::KeypadModifier, 104, 13},
        {Qt::Key_Plus, Qt::KeypadModifier, 86, 107},  {Qt::Key_Plus, Qt::ShiftModifier, 21, 187},
        {Qt::Key_Ampersand, Qt::NoModifier, 10, 49},  {Qt::Key_Z, Qt::NoModifier, 29, 'Z'},
        {CyrillicEf, Qt::NoModifier, 38, 'A'},        {Qt::Key_F12, Qt::ControlModifier, 96, 123},
        {Qt::Key_VolumeUp, Qt::NoModifier, 123, 0},
    };
    for (const auto& Case : Cases) {
        const QKeyEvent Event(QEvent::KeyPress, Case.QtKey, Case.Modifier, Case.ScanCode, 0, 0);
        EXPECT_EQ(VirtualKeyOf(Event), Case.Expected) << Case.QtKey << " at " << Case.ScanCode;
    }
}

TEST_F(Keyboard, KeysAreHeldUntilReleasedOrTheFocusGoes)
{
    QWidget Window;
    QWidget Control(&Window);
    QWidget Other;
    TKeyboardState State;
    const TKeyboardReader Reader(Window, State);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));

    QTest::keyPress(&Control, Qt::Key_Left);
    QTest::keyClick(&Control, Qt::Key_W);
    QTest::keyClick(&Control, Qt::Key_NumLock);
    QTest::keyPress(&Other, Qt::Key_Up);
    EXPECT_TRUE(State.IsKeyDown(Key::Left));
    EXPECT_FALSE(State.IsKeyDown(CharToVirtualKey('w')));
    EXPECT_FALSE(State.IsKeyDown(Key::Up));
    EXPECT_TRUE(State.IsNumLockOn());

    Other.show();
    Other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    EXPECT_FALSE(State.IsKeyDown(Key::Left));
    EXPECT_FALSE(State.HasFocus());
}

} // namespace
