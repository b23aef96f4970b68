#include "Fieldwright/ItemButtons.h"

#include "Editing/Icons.h"
#include "Painting/BoardBoxes.h"

namespace Fieldwright {

namespace {

constexpr const char* ColorNames[CellColorCount] = {"Red",   "Green",  "Cyan", "Yellow", "Orange",
                                                    "White", "Purple", "Blue", "Brown"};

constexpr const char* GemHints[] = {"Yellow gem.",
                                    "Blue gem.",
                                    "Red gem.",
                                    "Purple gem.",
                                    "Green gem.",
                                    "A spell, for large slots only.",
                                    "A random reward, for large slots only."};

constexpr const char* ItemHints[ArtifactKindCount] = {"Key.", "Lock.", "Bomb.", "Bridge.", "Dynamite.", "Quake."};

constexpr TColor ArtifactGround = 0xFF9C94B8;

QIcon CellIcon(const TBoardImages& Images, TCellColor Color)
{
    return PaintedIcon(CellPictureSize, [&](TCanvas& Canvas) {
        Canvas.Draw(Images.Crystals, CrystalFrame::FirstCell, Canvas.Bounds(), TerritoryColor(Color));
    });
}

/// Only the heart of the slot's picture, where the content is.
QIcon ContentIcon(const TBoardImages& Images, int Content)
{
    return PaintedIcon({40, 40}, [&](TCanvas& Canvas) {
        Canvas.Draw(Images.BgCrystals, SlotFrame::FirstContent + Content,
                    TBox::Around(TBox(Canvas.Bounds()).Centre(), SlotPictureSize));
    });
}

QIcon ArtifactIcon(const TBoardImages& Images, int Kind)
{
    return PaintedIcon(CellPictureSize, [&](TCanvas& Canvas) {
        Canvas.Draw(Images.Artifacts, ArtifactFrame::Base, Canvas.Bounds(), ArtifactGround);
        Canvas.Draw(Images.Artifacts, ArtifactFrame::FirstKind + Kind, Canvas.Bounds());
        Canvas.Draw(Images.Artifacts, ArtifactFrame::Glass, Canvas.Bounds());
    });
}

} // namespace

QString ColorName(int Color)
{
    return ColorNames[Color];
}

QList<TButtonLook> ColorButtonLooks(const TBoardImages& Images)
{
    QList<TButtonLook> Looks;
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        Looks.append({QString("ColorButton%1").arg(Color), CellIcon(Images, Color), ColorName(Color) + " cells."});
    return Looks;
}

QList<TButtonLook> GemButtonLooks(const TBoardImages& Images)
{
    QList<TButtonLook> Looks;
    for (int Content = 0; Content < CountOf(GemHints); ++Content)
        Looks.append({QString("GemButton%1").arg(Content), ContentIcon(Images, Content), GemHints[Content]});
    return Looks;
}

QList<TButtonLook> ItemButtonLooks(const TBoardImages& Images)
{
    QList<TButtonLook> Looks;
    for (int Kind = 0; Kind < ArtifactKindCount; ++Kind)
        Looks.append({QString("ItemButton%1").arg(Kind), ArtifactIcon(Images, Kind), ItemHints[Kind]});
    return Looks;
}

} // namespace Fieldwright
