#include "Plotwright/SpriteButtons.h"

#include "Editing/Icons.h"
#include "Shared/Maps/Scenario.h"

namespace Plotwright {

namespace {

constexpr const char* ItemHints[MinimapItemCount] = {
    "Losing here costs a triumph.",
    "Losing here drains magic capacity.",
    "Winning here gives a random magic reward.",
    "Winning here teaches a spell.",
    "Winning here gives an extra triumph.",
    "Winning here adds magic capacity.",
    "Full magic before a combat here, and again after winning it.",
    "A combat here starts with a lasting enchantment.",
    "A combat here starts with a grown area.",
    "The golem here is weaker and may take sides.",
};

constexpr const char* LandHints[MagicColorCount] = {"Yellow land.", "Blue land.", "Red land.", "Purple land.",
                                                    "Green land."};

/// Only the heart of the picture, where the item is.
QIcon ItemIcon(const TMinimapImages& Images, int Item)
{
    return PaintedIcon({42, 42}, [&](TCanvas& Canvas) {
        Canvas.Draw(Images.MiniItems, MiniItemFrame::FirstItem + Item,
                    TBox::Around(TBox(Canvas.Bounds()).Centre(), MiniItemBox({}).Size));
    });
}

QIcon LandIcon(const TMinimapImages& Images, TMagicColor Land)
{
    return PaintedIcon(Round(MiniCellBox({}).Size), [&](TCanvas& Canvas) {
        Canvas.Draw(Images.MiniCells, MiniCellFrame::Base, Canvas.Bounds(), TerritoryColor(GemCellColor(Land)));
        Canvas.Draw(Images.MiniCells, MiniCellFrame::Rim, Canvas.Bounds());
    });
}

} // namespace

QList<TButtonLook> ItemButtonLooks(const TMinimapImages& Images)
{
    QList<TButtonLook> Looks;
    for (int Item = 0; Item < MinimapItemCount; ++Item)
        Looks.append({QString("ItemButton%1").arg(Item), ItemIcon(Images, Item), ItemHints[Item]});
    return Looks;
}

QList<TButtonLook> LandButtonLooks(const TMinimapImages& Images)
{
    QList<TButtonLook> Looks;
    for (int Land = 0; Land < MagicColorCount; ++Land)
        Looks.append({QString("ColorButton%1").arg(Land), LandIcon(Images, MagicColors[Land]), LandHints[Land]});
    return Looks;
}

} // namespace Plotwright
