#include "Framework/Font.h"

namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t StandIn = U'?';

bool IsBlank(const TStyledChar& Character)
{
    return Character.Code <= U' ';
}

bool IsLineFeed(const TStyledChar& Character)
{
    return Character.Code == U'\n';
}

float WidthOf(std::span<const TPlacedGlyph> Glyphs)
{
    return Glyphs.empty() ? 0 : Glyphs.back().Cell.BottomRight().X;
}

/// The runs of characters between separators, empty ones included.
std::vector<std::span<const TStyledChar>> SplitAt(std::span<const TStyledChar> Text,
                                                  bool IsSeparator(const TStyledChar&))
{
    std::vector<std::span<const TStyledChar>> Runs;
    for (auto Start = Text.begin();;) {
        const auto End = std::find_if(Start, Text.end(), IsSeparator);
        Runs.emplace_back(Start, End);
        if (End == Text.end())
            return Runs;
        Start = End + 1;
    }
}

} // namespace

struct TFont::TWord {
    std::vector<TPlacedGlyph> Glyphs;
    TVec2 TopLeft;
};

TFont::TFont(TImage Image, TFontDescription NewDescription, TFontSpacing NewSpacing, TFontStyles NewStyles)
    : Sheet(std::move(Image)), Description(std::make_shared<TFontDescription>(std::move(NewDescription))),
      Spacing(NewSpacing), Styles(std::make_shared<TFontStyles>(std::move(NewStyles)))
{}

TFont TFont::WithoutStyles() const
{
    TFont Plain = *this;
    Plain.Styles = std::make_shared<TFontStyles>();
    return Plain;
}

float TFont::Width(std::string_view Text, float Scale) const
{
    return WidthOf(Layout(Text, Scale));
}

std::vector<TPlacedGlyph> TFont::Layout(std::string_view Text, float Scale) const
{
    return Place(Styles->Apply(Text), Scale);
}

void TFont::Draw(TCanvas& Canvas, std::string_view Text, TVec2 TopLeft, TGradient Colors, float Opacity,
                 float Scale) const
{
    DrawAligned(Canvas, Text, TopLeft, {0, 0}, Colors, Opacity, Scale);
}

void TFont::DrawCentred(TCanvas& Canvas, std::string_view Text, TVec2 Centre, TGradient Colors, float Opacity,
                        float Scale) const
{
    DrawAligned(Canvas, Text, Centre, {0.5, 0.5}, Colors, Opacity, Scale);
}

void TFont::DrawAligned(TCanvas& Canvas, std::string_view Text, TVec2 Anchor, TVec2 Alignment, TGradient Colors,
                        float Opacity, float Scale) const
{
    const std::vector<TPlacedGlyph> Glyphs = Layout(Text, Scale);
    const TVec2 Size(WidthOf(Glyphs), LineHeight(Scale));
    DrawGlyphs(Canvas, Glyphs, Anchor - Size * Alignment, Colors, Opacity, Scale);
}

void TFont::DrawInBox(TCanvas& Canvas, std::string_view Text, const TBox& Box, TGradient Colors, float Opacity,
                      const TParagraphStyle& Style) const
{
    for (const TWord& Word : SetInBox(Text, Box.Size.X, Style))
        DrawGlyphs(Canvas, Word.Glyphs, Box.TopLeft + Word.TopLeft, Colors, Opacity, Style.Scale);
}

float TFont::HeightInBox(std::string_view Text, float BoxWidth, const TParagraphStyle& Style) const
{
    const std::vector<TWord> Words = SetInBox(Text, BoxWidth, Style);
    return Words.empty() ? 0 : Words.back().TopLeft.Y + LineHeight(Style.Scale);
}

std::vector<TPlacedGlyph> TFont::Place(std::span<const TStyledChar> Characters, float Scale) const
{
    std::vector<TPlacedGlyph> Glyphs;
    Glyphs.reserve(Characters.size());
    float Pen = 0;
    for (const TStyledChar& Character : Characters) {
        const TGlyph* Glyph =
            IsBlank(Character) || Character.Code == NoBreakSpace ? nullptr : FindGlyph(Character.Code);
        const float Advance = (Glyph ? static_cast<float>(Glyph->Advance) : Spacing.Whitespace) * Scale;
        TPlacedGlyph Placed{.Cell = {Pen, 0, Advance, LineHeight(Scale)}, .Style = Character.Style};
        if (Glyph) {
            Placed.Source = Glyph->Source;
            Placed.Picture = {TVec2(Pen, 0) + TVec2(Glyph->Offset) * Scale, TVec2(Glyph->Source.Size()) * Scale};
            Pen += Spacing.Kerning * Scale;
        }
        Pen += Advance;
        Glyphs.push_back(Placed);
    }
    return Glyphs;
}

std::vector<TFont::TWord> TFont::SplitIntoWords(std::span<const TStyledChar> Paragraph, float Scale) const
{
    std::vector<TWord> Words;
    for (const std::span<const TStyledChar> Word : SplitAt(Paragraph, IsBlank)) {
        if (!Word.empty())
            Words.push_back({Place(Word, Scale)});
    }
    return Words;
}

std::vector<TFont::TWord> TFont::SetInBox(std::string_view Text, float BoxWidth, const TParagraphStyle& Style) const
{
    const float Blank = (Spacing.Kerning + Spacing.Whitespace) * Style.Scale;
    const float LineStep = LineHeight(Style.Scale) + Style.LineSpacing.value_or(Spacing.LineSpacing) * Style.Scale;
    const auto Justify = [&](std::span<TWord> Line) {
        const float Slack = BoxWidth - Line.back().TopLeft.X - WidthOf(Line.back().Glyphs);
        for (int Index = 1; Index < CountOf(Line); ++Index)
            Line[Index].TopLeft.X += Slack * Ratio(Index, CountOf(Line) - 1);
    };

    const std::vector<TStyledChar> Characters = Styles->Apply(Text);
    std::vector<TWord> Words;
    float Top = 0;
    for (const std::span<const TStyledChar> Paragraph : SplitAt(Characters, IsLineFeed)) {
        std::size_t LineStart = Words.size();
        float Pen = Style.Indent;
        for (TWord& Word : SplitIntoWords(Paragraph, Style.Scale)) {
            if (Words.size() > LineStart && Pen + WidthOf(Word.Glyphs) > BoxWidth) {
                Justify(std::span(Words).subspan(LineStart));
                LineStart = Words.size();
                Pen = 0;
                Top += LineStep;
            }
            Word.TopLeft = {Pen, Top};
            Pen += WidthOf(Word.Glyphs) + Blank;
            Words.push_back(std::move(Word));
        }
        Top += LineStep + Style.Gap;
    }
    return Words;
}

void TFont::DrawGlyphs(TCanvas& Canvas, std::span<const TPlacedGlyph> Glyphs, TVec2 TopLeft, TGradient Colors,
                       float Opacity, float Scale) const
{
    // Halves always go up here: rounding them to even would make a sliding text stutter.
    const TVec2 Origin = Scale == 1 ? TVec2(std::floor(TopLeft.X + 0.5f), std::floor(TopLeft.Y + 0.5f)) : TopLeft;
    for (const TPlacedGlyph& Glyph : Glyphs)
        Canvas.DrawPart(Sheet, Glyph.Source, Glyph.Picture.Moved(Origin), Faded(Glyph.Style.value_or(Colors), Opacity));
}

const TGlyph* TFont::FindGlyph(char32_t Code) const
{
    for (const char32_t Wanted : {Code, StandIn}) {
        if (const auto Found = Description->Glyphs.find(Wanted); Found != Description->Glyphs.end())
            return &Found->second;
    }
    return nullptr;
}
