#include "Game/Campaign/Interludes/StoryMenu.h"

#include "Base/Text.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr TFadeRates StoryFade{.FadeRise = 2, .FadeFall = 4, .PromptRise = 2, .PromptFall = 4, .Overlapping = true};

float LineSpacingFor(int ScreenHeight)
{
    if (ScreenHeight < 500)
        return -4;
    return ScreenHeight > 850 ? 8 : ScreenHeight > 650 ? 4 : 0;
}

} // namespace

TStoryMenu::TStoryMenu(TEngine& OwnEngine) : TPromptScreen(OwnEngine, ModeStory, StoryFade) {}

void TStoryMenu::SetText(std::string_view Story)
{
    Text = ConvertLineBreaks(Story);
}

void TStoryMenu::DrawContent()
{
    const float Alpha = Fade.Fade.Eased();
    const TImage& City = Engine.Images.HiddenCity;
    const TBox Picture = TBox::Around(Frame.Centre(), TVec2(1599, 936) * (Frame.PictureScale() / 2));
    DrawShadow(Engine, City, 0, {Picture.TopLeft - TVec2(4, 4), Picture.Size + TVec2(20, 20)}, 0.1f * Alpha);
    Canvas.Draw(City, 0, Picture, Faded(White, 0.25f * Alpha));

    const TVec2 Heading = Frame.At(0.5f, 0.1f);
    DrawHeadlineBand(Engine, Heading.Y, {{{0x40C0EC9E, 0x4087DE51}, {0x10FFA744, 0x10FF893F}}, 0x60E2F4C9, 0x40000000});
    Engine.Fonts.ErasBd25.DrawCentred(Canvas, Title, Heading, {0xFFC2F276, 0xFF2FB623}, 0.75f);

    Engine.Fonts.ErasBk15.DrawInBox(Canvas, Text, {Round(Frame.At(0.1f, 0.2f)), Round(Frame.At(0.8f, 0.6f))},
                                    {0xFFCFF0B0, 0xFF87E160}, 0.8f * Alpha,
                                    {.Indent = 40, .Gap = 4, .LineSpacing = LineSpacingFor(Frame.Height())});
}

} // namespace Game
