#include "Game/Campaign/Menus/GameEdit.h"

#include "Base/Lists.h"
#include "Base/Text.h"

namespace Game {

namespace {

constexpr int PasteKey = 'V';

constexpr bool IsControlCharacter(char32_t Character)
{
    constexpr char32_t Rubout = 127;
    return Character < U' ' || Character == Rubout;
}

} // namespace

TGameEdit::TGameEdit(TEngine& OwnEngine, const TEditStyle& OwnStyle, int KeyPriority)
    : TGameScreen(OwnEngine), Style(OwnStyle)
{
    On(Events.EventKeyDown, KeyPriority, &TGameEdit::KeyDownEvent);
    On(Events.EventKeyPress, KeyPriority, &TGameEdit::KeyPressEvent);
    On(Events.EventMouseDown, Priority::Normal, &TGameEdit::MouseDownEvent);
    On(Events.EventMouseMove, Priority::Normal, &TGameEdit::RefreshHover);
}

void TGameEdit::SetText(std::string_view NewText)
{
    Text = ToUtf32(NewText);
    Caret = CountOf(Text);
    CutToLimit();
}

std::string TGameEdit::GetText() const
{
    return ToUtf8(Text);
}

void TGameEdit::SetMaxLength(int Length)
{
    MaxLength = Length;
    CutToLimit();
}

void TGameEdit::SetFont(const TFont& NewFont, float Scale)
{
    Font = NewFont.WithoutStyles();
    FontScale = Scale;
}

void TGameEdit::ScrollToEnd()
{
    // Limited where it is used, so that it holds while the box is still growing.
    Scroll = std::numeric_limits<int>::max();
}

void TGameEdit::Draw()
{
    if (!Font.IsLoaded())
        return;
    const TClipScope Clip(Canvas, Box);
    const int Top = Box.Top + Style.VerticalOffset + (Box.Height - Round(Font.LineHeight(FontScale))) / 2;
    Font.Draw(Canvas, GetText(), {TextLeft(), Top}, Style.Colors, Alpha, FontScale);
    if (!Enabled)
        return;
    if (Hover != Caret)
        DrawMark(Hover, Style.HoverColor, 1.2);
    DrawMark(Caret, Style.CaretColor, 1);
}

std::vector<TBox> TGameEdit::Cells() const
{
    std::vector<TBox> Boxes = Glyphs();
    const int Left = TextLeft();
    for (TBox& Cell : Boxes)
        Cell = {Left + Cell.TopLeft.X, Box.Top, Cell.Size.X, Box.Height};
    return Boxes;
}

bool TGameEdit::KeyDownEvent(TKeyDown Press)
{
    const bool Handled = Enabled && Edit(Press);
    RefreshHover();
    return Handled;
}

bool TGameEdit::KeyPressEvent(char32_t Character)
{
    const bool IsFull = MaxLength > 0 && CountOf(Text) >= MaxLength - 1;
    if (!Enabled || IsFull || IsControlCharacter(Character))
        return false;
    Text.insert(Caret, 1, Character);
    MoveCaret(Caret + 1, TEdge::Right);
    RefreshHover();
    return true;
}

void TGameEdit::MouseDownEvent(TMouseButton Button)
{
    RefreshHover();
    if (Enabled && Button == TMouseButton::Left && Hover >= 0)
        MoveCaret(Hover, Frame.CursorPos.X > Box.Left + Box.Width / 2 ? TEdge::Right : TEdge::Left);
}

void TGameEdit::RefreshHover()
{
    const auto IsUnderCursor = [this](const TBox& Cell) { return Cell.Contains(Frame.CursorPos); };
    Hover = Box.Contains(Frame.CursorPos) ? IndexWhere(Cells(), IsUnderCursor) : -1;
}

bool TGameEdit::Edit(TKeyDown Press)
{
    switch (Press.Key) {
    case Key::Backspace:
        if (Caret > 0)
            Text.erase(Caret - 1, 1);
        MoveCaret(Caret - 1, TEdge::Right);
        return true;
    case Key::Delete: Text.erase(Caret, 1); return true;
    case Key::Home: MoveCaret(0, TEdge::Left); return true;
    case Key::End: MoveCaret(CountOf(Text), TEdge::Right); return true;
    case Key::Left: MoveCaret(Caret - 1, TEdge::Left); return true;
    case Key::Right: MoveCaret(Caret + 1, TEdge::Right); return true;
    case PasteKey:
        if (Press.Ctrl)
            Paste();
        return Press.Ctrl;
    default: return false;
    }
}

void TGameEdit::Paste()
{
    std::u32string Pasted = ToUtf32(Trim(Engine.Window.ClipboardText()));
    std::erase_if(Pasted, IsControlCharacter);
    Text.insert(Caret, Pasted);
    CutToLimit();
    MoveCaret(Caret + CountOf(Pasted), TEdge::Right);
}

void TGameEdit::CutToLimit()
{
    if (MaxLength > 0 && CountOf(Text) > MaxLength)
        Text.resize(MaxLength);
    Caret = std::min(Caret, CountOf(Text));
}

void TGameEdit::MoveCaret(int Index, TEdge Edge)
{
    Caret = std::clamp(Index, 0, CountOf(Text));
    const std::vector<TBox> Places = Glyphs();
    if (!IsIndexOf(Caret, Places))
        return;
    Scroll = VisibleScroll();
    const int Left = Round(Places[Caret].TopLeft.X);
    const int Right = Round(Places[Caret].BottomRight().X);
    if (Left < Scroll || Right > Scroll + Box.Width)
        Scroll = Edge == TEdge::Left ? Left : Right - Box.Width;
}

std::vector<TBox> TGameEdit::Glyphs() const
{
    if (!Font.IsLoaded())
        return {};
    std::vector<TBox> Places;
    for (const TPlacedGlyph& Glyph : Font.Layout(GetText(), FontScale))
        Places.push_back(Glyph.Cell);
    const int EndWidth = Box.Height / 2;
    Places.emplace_back(Room() - EndWidth, 0, EndWidth, Box.Height);
    return Places;
}

int TGameEdit::Room() const
{
    const int TextWidth = Round(Font.Width(GetText(), FontScale));
    return TextWidth + (TextWidth > 0 ? 1 : 0) + Box.Height / 2;
}

int TGameEdit::TextLeft() const
{
    const int Spare = Box.Width - Room();
    if (Spare < 0 || Style.Alignment == TEditAlignment::Left)
        return Box.Left - VisibleScroll();
    return Box.Left + (Style.Alignment == TEditAlignment::Centre ? Spare / 2 : Spare);
}

void TGameEdit::DrawMark(int Index, TColor Color, double Speed)
{
    const std::vector<TBox> Boxes = Cells();
    if (!IsIndexOf(Index, Boxes))
        return;
    const double Tenths = std::chrono::duration<double, std::deci>(Engine.Clock()).count();
    const TColor Mark = Faded(Color, (0.75f + 0.25f * static_cast<float>(std::sin(Tenths * Speed))) * Alpha);
    Canvas.Fill(Boxes[Index], Mark);
    Canvas.Outline(Boxes[Index], Mark);
}

} // namespace Game
