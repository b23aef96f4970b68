#include "Game/Core/Engine/Scripts/Titles.h"

#include "Game/Core/Engine/Engine.h"

namespace Game {

namespace {

constexpr int GhostCount = 8;
constexpr float GhostAlpha = 0.2f;

/// Adds the scripts of one title, each drawn above the one before.
class TTitleBuilder {
public:
    TTitleBuilder(TScriptObject& OwnRoot, const TTitle& OwnTitle)
        : Root(OwnRoot), Title(OwnTitle), NextOrder(Root.GetEngine().Random(65536))
    {}

    TTitleScript& AddLine(const TPresentMotion& Motion)
    {
        auto& Script = Add<TTitleScript>(Motion);
        Script.Text = Title.Text;
        Script.Font = &Title.Font;
        return Script;
    }

    TImageScript& AddLetter(const TPlacedGlyph& Glyph, int Index, const TPresentMotion& Motion)
    {
        auto& Script = Add<TImageScript>(Motion);
        Script.Image = Title.Font.Image();
        Script.SourceRect = Glyph.Source;
        Script.DestRect = Glyph.Picture;
        Script.Timing.DelaySeconds += Index * Title.LetterDelayStep;

        // A letter's picture is only a part of the line's height, and takes that part of its gradient.
        const TGradient Colors = Glyph.Style.value_or(Title.Colors);
        const auto ColorAt = [&](float Y) {
            return LerpColors(Colors.Top, Colors.Bottom, Clamp01(Ratio(Y, Glyph.Cell.Size.Y)));
        };
        Script.Colors = {ColorAt(Glyph.Picture.TopLeft.Y), ColorAt(Glyph.Picture.BottomRight().Y)};
        return Script;
    }

    std::vector<TPlacedGlyph> Letters() const
    {
        std::vector<TPlacedGlyph> Glyphs = Title.Font.Layout(Title.Text, Title.FontScale);
        std::erase_if(Glyphs, [](const TPlacedGlyph& Glyph) { return Glyph.Source.IsEmpty(); });
        return Glyphs;
    }

private:
    template <typename TScript>
    TScript& Add(const TPresentMotion& Motion)
    {
        auto& Script = Root.Add<TScript>();
        Script.Tag = Title.Tag;
        Script.Timing = Title.Timing;
        Script.Motion = Motion;
        Script.Colors = Title.Colors;
        Script.ShowPosition = Round(Title.Centre - Title.Font.Extent(Title.Text, Title.FontScale) / 2);
        Script.SetDrawOrder(NextOrder++);
        return Script;
    }

    TScriptObject& Root;
    const TTitle& Title;
    int NextOrder;
};

/// Turns a script into a faint copy that only appears, late by `Lag` of the time that takes.
void MakeGhost(auto& Script, float Lag)
{
    const TPresentTiming Timing = Script.Timing;
    Script.Timing = {.DelaySeconds = Timing.DelaySeconds + Lag * Timing.AppearSeconds,
                     .AppearSeconds = Timing.AppearSeconds};
    Script.AlphaFactor = GhostAlpha;
    Script.HoldImmune = true;
}

} // namespace

void TTitleScript::DrawPresent(TVec2 At, float Opacity, float Zoom)
{
    Font->Draw(Engine.Canvas, Text, At, Colors, Opacity * AlphaFactor, Zoom);
}

void TImageScript::DrawPresent(TVec2 At, float Opacity, float Zoom)
{
    Engine.Canvas.DrawPart(Image, SourceRect, TQuad::Around(At + DestRect.Centre(), DestRect.Size * Zoom),
                           Faded(Colors, Opacity * AlphaFactor));
}

void AddZoomTitle(TScriptObject& Root, const TTitle& Title, TVec2 StartOffset, TVec2 EndOffset)
{
    const TPresentMotion Motion{StartOffset, EndOffset, 8, 1};
    TTitleBuilder Builder(Root, Title);
    for (int Index = 0; const TPlacedGlyph& Glyph : Builder.Letters()) {
        Builder.AddLetter(Glyph, Index, Motion);
        for (int Ghost = 1; Ghost <= GhostCount; ++Ghost)
            MakeGhost(Builder.AddLetter(Glyph, Index, Motion), 0.25f * Ghost / GhostCount);
        ++Index;
    }
}

void AddGrowTitle(TScriptObject& Root, const TTitle& Title)
{
    TTitleBuilder Builder(Root, Title);
    for (int Index = 0; const TPlacedGlyph& Glyph : Builder.Letters())
        Builder.AddLetter(Glyph, Index++, {.StartScale = 0, .EndScale = 0.5f});
}

void AddSlideTitle(TScriptObject& Root, const TTitle& Title, float StartShift, float EndShift)
{
    AddMovingTitle(Root, Title, {.StartOffset = {StartShift, 0}, .EndOffset = {EndShift, 0}});
}

void AddEchoTitle(TScriptObject& Root, const TTitle& Title)
{
    TTitleBuilder Builder(Root, Title);
    Builder.AddLine({.StartScale = 0, .EndScale = 0}).Timing.DisappearSeconds = Title.Timing.AppearSeconds;
    for (int Echo = 1; Echo <= GhostCount; ++Echo)
        MakeGhost(Builder.AddLine({.StartScale = 2.5f}), 0.5f * Echo / GhostCount);
}

void AddMovingTitle(TScriptObject& Root, const TTitle& Title, const TPresentMotion& Motion)
{
    TTitleBuilder(Root, Title).AddLine(Motion);
}

} // namespace Game
