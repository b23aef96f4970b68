#include "Base/Lists.h"
#include "MenuTest.h"

namespace Game {
namespace {

class EditBox : public TMenuTest {
protected:
    void SetUp() override
    {
        StartIn(ModeMainMenu);
        Edit.emplace(Engine(), TEditStyle{});
        Edit->Box = {600, 20, 120, 30};
        Edit->SetFont(Engine().Fonts.ErasBk18, 1);
    }

    void Press(std::initializer_list<int> Keys)
    {
        for (const int Pressed : Keys)
            PressKey(Pressed);
    }

    std::optional<TGameEdit> Edit;
};

TEST_F(EditBox, EditsWholeCharactersAtTheCaretWithinItsLimit)
{
    Press({Key::Backspace, Key::Delete, Key::Left, Key::Right});
    Type("Zoë\tt");
    Press({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right});
    Type("ß");
    EXPECT_EQ(Edit->GetText(), "oßt");

    Window.Clipboard = " one\r\ntwo ";
    PressKey('V', true);
    Type("v");
    EXPECT_EQ(Edit->GetText(), "oßonetwovt");

    Edit->SetMaxLength(12);
    Type("123");
    EXPECT_EQ(Edit->GetText(), "oßonetwov1t") << "typing stops one short";
    PressKey('V', true);
    Press({Key::Backspace});
    EXPECT_EQ(Edit->GetText(), "oßonetwov1o") << "pasting fills the limit and leaves the caret inside it";

    Edit->SetText("abcdefghijklmnop");
    Edit->Enabled = false;
    Press({Key::Backspace});
    EXPECT_EQ(Edit->GetText(), "abcdefghijkl");
}

TEST_F(EditBox, ScrollsToKeepTheCaretInSight)
{
    Type("</>ab");
    ASSERT_EQ(Edit->Cells().size(), 6u) << "a tag is typed as it stands";
    EXPECT_EQ(Edit->Cells().back().BottomRight().X, 720);

    Edit->SetText("A name far too long for its box");
    EXPECT_EQ(Edit->Cells().front().TopLeft.X, 600);
    Press({Key::End});
    EXPECT_EQ(Edit->Cells().back().BottomRight().X, 720);

    Press({Key::Backspace, Key::Backspace});
    EXPECT_EQ(Edit->Cells().back().BottomRight().X, 720) << "a shorter text leaves no gap";

    const int Clipped = IndexWhere(Edit->Cells(), [](const TBox& Cell) { return Cell.Contains({600, 30}); });
    Click({600, 30});
    EXPECT_EQ(Edit->Cells().at(Clipped).TopLeft.X, 600);
    Type("#");
    EXPECT_EQ(Edit->GetText().at(Clipped), '#');

    Press({Key::Home});
    EXPECT_EQ(Edit->Cells().front().TopLeft.X, 600);
}

} // namespace
} // namespace Game
