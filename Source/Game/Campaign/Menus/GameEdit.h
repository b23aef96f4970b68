#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

enum class TEditAlignment { Left, Right, Centre };

struct TEditStyle {
    TGradient Colors;
    TColor CaretColor = 0;
    TColor HoverColor = 0;

    /// A text that is wider than the box always starts at the left.
    TEditAlignment Alignment = TEditAlignment::Right;
    int VerticalOffset = 0;
};

/// One line of text input in the game's own fonts. It hears keys and the mouse for as long as it
/// exists and is enabled; its owner gives it a box and a font, and draws it.
class TGameEdit : public TGameScreen {
public:
    TGameEdit(TEngine& OwnEngine, const TEditStyle& OwnStyle, int KeyPriority = Priority::Normal);

    /// Leaves the caret at the end.
    void SetText(std::string_view NewText);
    std::string GetText() const;

    /// In characters; 0 is no limit. Typing stops one short of it.
    void SetMaxLength(int Length);

    void SetFont(const TFont& NewFont, float Scale);
    void ScrollToEnd();
    void Draw();

    /// The place on the screen of each character, and of the caret after the last; none without a font.
    std::vector<TBox> Cells() const;

    TRect Box;
    float Alpha = 0;
    bool Enabled = true;

private:
    enum class TEdge { Left, Right };

    bool KeyDownEvent(TKeyDown Press);
    bool KeyPressEvent(char32_t Character);
    void MouseDownEvent(TMouseButton Button);
    void RefreshHover();

    bool Edit(TKeyDown Press);
    void Paste();
    void CutToLimit();

    /// A caret that ends up partly hidden is scrolled to that edge of the box.
    void MoveCaret(int Index, TEdge Edge);

    /// The cells as seen from the start of the text.
    std::vector<TBox> Glyphs() const;
    int Room() const;
    int MaxScroll() const { return std::max(Room() - Box.Width, 0); }
    int VisibleScroll() const { return std::clamp(Scroll, 0, MaxScroll()); }
    int TextLeft() const;
    void DrawMark(int Index, TColor Color, double Speed);

    const TEditStyle Style;
    TFont Font;
    float FontScale = 1;
    std::u32string Text;
    int MaxLength = 0;
    int Scroll = 0;
    int Caret = 0;
    int Hover = -1;
};

} // namespace Game
