#include "Game/Campaign/Interludes/VolumeMenu.h"

#include "Game/Core/Engine/Icons/TextIcon.h"
#include "Game/Core/Engine/Level.h"

#include <numeric>

namespace Game {

namespace {

constexpr int LevelCount = 20;
constexpr int LingerTicks = 2 * TicksPerSecond;

struct TChannel {
    std::string_view Label;
    float TGameSound::*Volume;
};

constexpr TChannel Channels[] = {
    {"MusicVolume", &TGameSound::MusicVolume},
    {"SoundVolume", &TGameSound::EffectsVolume},
    {"MasterVolume", &TGameSound::MasterVolume},
};

/// One step of the volume.
class TVolumeBoxIcon : public TFadingIcon {
public:
    TVolumeBoxIcon(TEngine& OwnEngine, int OwnIndex) : TFadingIcon(OwnEngine), Index(OwnIndex) {}

    const int Index;
    bool Lit = false;

private:
    void Animate() override { LitAlpha.Follow(Lit, 24, 24); }

    void Render(int) override
    {
        const float Opacity = EasedAlpha() * Lerp(0.333f, 1.0f, LitAlpha.Eased());
        const TVec2 Size = TVec2(8, 16) * EasedAlpha();
        const TCornerColors Amber(0xFFFFD300, 0xFFFFB600, 0xFFFF6200, 0xFFFF8700);
        Engine.Canvas.Fill(TQuad::Around(Position, Size + TVec2(2, 2)), Faded(Black, Opacity / 2));
        Engine.Canvas.Fill(TQuad::Around(Position, Size), Faded(Amber, Opacity));
        Engine.Canvas.Outline(TBox::Around(Position, Size), Faded(0xFFD4941E, Opacity));
    }

    TLevel LitAlpha;
};

} // namespace

TVolumeMenu::TVolumeMenu(TEngine& OwnEngine) : TGameScreen(OwnEngine)
{
    On(Events.EventRender, Layer::Volume, &TVolumeMenu::RenderEvent);
    On(Events.EventProcess, Priority::Normal, &TVolumeMenu::ProcessEvent);
    On(Events.EventKeyDown, Priority::SystemKeys, &TVolumeMenu::KeyDownEvent);
}

bool TVolumeMenu::KeyDownEvent(TKeyDown Press)
{
    switch (Press.Key) {
    case Key::KeypadPlus: Change(1); break;
    case Key::KeypadMinus: Change(-1); break;
    case Key::KeypadMultiply: Channel = (Channel + 1) % CountOf(Channels); break;
    default: return false;
    }
    Show(Press.Key == Key::KeypadMultiply);
    SetLit(Level());
    return true;
}

void TVolumeMenu::ProcessEvent()
{
    Root.UpdateTree();
    if (Shown && ++HoldTicks >= LingerTicks)
        Hide();
}

void TVolumeMenu::RenderEvent()
{
    PlaceIcons();
    Root.RenderTree();
}

float& TVolumeMenu::Volume() const
{
    return Engine.Sound.*Channels[Channel].Volume;
}

int TVolumeMenu::Level() const
{
    return Round(Volume() * LevelCount);
}

void TVolumeMenu::Change(int Steps)
{
    Volume() = Clamp01(Ratio(Level() + Steps, LevelCount));
    Engine.Music.UpdateVolume();
}

void TVolumeMenu::Show(bool Rebuild)
{
    if (Rebuild)
        Hide();
    HoldTicks = 0;
    if (std::exchange(Shown, true))
        return;
    for (int Index = 0; Index < LevelCount; ++Index)
        AddIcon<TVolumeBoxIcon>(Root, 80000 + 10 * Index + Engine.Random(10), 0, Index);
    Root.Add<TTextIcon>(Engine.Phrases.GetText(Channels[Channel].Label), Engine.Fonts.ErasBk15,
                        TGradient{0xFFFFD300, 0xFFFF0000}, 0);
}

void TVolumeMenu::Hide()
{
    CloseIcons(Root);
    Shown = false;
}

void TVolumeMenu::SetLit(int LitCount)
{
    for (TVolumeBoxIcon* Box : OpenIcons<TVolumeBoxIcon>(Root))
        Box->Lit = Box->Index < LitCount;
}

void TVolumeMenu::PlaceIcons()
{
    // While one row replaces another, each place is as wide as the larger of its two boxes.
    const std::vector<TVolumeBoxIcon*> Boxes = Root.ChildrenOf<TVolumeBoxIcon>();
    std::array<float, LevelCount> Widths{};
    for (const TVolumeBoxIcon* Box : Boxes)
        Widths[Box->Index] = std::max(Widths[Box->Index], 10 * Box->EasedAlpha());
    const auto WidthBefore = [&](int Index) { return std::accumulate(Widths.begin(), Widths.begin() + Index, 0.0f); };

    const TVec2 Corner = Frame.At(0.95f, 0.95f);
    for (TVolumeBoxIcon* Box : Boxes)
        Box->Position = Corner + TVec2(WidthBefore(Box->Index) - WidthBefore(LevelCount) / 2 - 90, 0);
    for (TTextIcon* Label : Root.ChildrenOf<TTextIcon>())
        Label->Position = Corner - TVec2(95, 20 * Label->EasedAlpha());
}

} // namespace Game
