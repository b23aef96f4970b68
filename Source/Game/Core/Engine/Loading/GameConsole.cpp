#include "Game/Core/Engine/Loading/GameConsole.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr int LineHeight = 22;

} // namespace

int TConsole::AddLine(std::string Text, TGradient Colors)
{
    Items.push_back({std::move(Text), Colors});
    return CountOf(Items) - 1;
}

void TConsole::ScrollToFit()
{
    while (!Items.empty() && IsOverfull())
        Items.pop_front();
}

void TConsole::Draw() const
{
    const TFont& Font = Engine.Fonts.ErasBk18;
    if (!Font.IsLoaded())
        return;
    if (Engine.Images.ConsoleBack.IsLoaded())
        TileScreen(Engine, Engine.Images.ConsoleBack, 512, White);
    DrawScanlines(Engine, 128);

    for (int Top = 0; const TConsoleItem& Item : Items) {
        if (Top > Engine.Frame.Height() - LineHeight)
            break;
        Font.Draw(Engine.Canvas, Item.Text, {4, Top}, Item.Colors);
        Top += LineHeight;
    }
}

bool TConsole::IsOverfull() const
{
    return Engine.Fonts.ErasBk18.IsLoaded() && CountOf(Items) * LineHeight > Engine.Frame.Height() - LineHeight;
}

} // namespace Game
