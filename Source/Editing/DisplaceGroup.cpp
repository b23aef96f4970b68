#include "Editing/DisplaceGroup.h"

#include "Editing/Icons.h"
#include "Editing/ToolButtons.h"

#include <QGroupBox>
#include <QToolButton>

namespace {

struct TDisplaceButton {
    TDisplaceCommand Command;
    const char* Name; ///< Of its picture, and with "Button" of the button itself.
    const char* Hint;
};

using enum TDisplaceCommand;

constexpr TDisplaceButton Compass[] = {
    {MoveCellsUpLeft, "MoveUpLeft", "Move cells to the top left."},
    {MoveCellsUp, "MoveUp", "Move cells up."},
    {MoveCellsUpRight, "MoveUpRight", "Move cells to the top right."},
    {MoveCellsLeft, "MoveLeft", "Move cells to the left."},
    {CenterMap, "Center", "Centralize the map."},
    {MoveCellsRight, "MoveRight", "Move cells to the right."},
    {MoveCellsDownLeft, "MoveDownLeft", "Move cells to the bottom left."},
    {MoveCellsDown, "MoveDown", "Move cells down."},
    {MoveCellsDownRight, "MoveDownRight", "Move cells to the bottom right."},
};

constexpr TDisplaceButton Sizing[] = {
    {GrowMap, "MapGrow", "Increase map size by few cells."},
    {ShrinkMapToFit, "MinMap", "Best fit the map for minimal size."},
};

} // namespace

QWidget* NewDisplaceGroup(const std::function<void(TDisplaceCommand)>& OnCommand, const QList<QWidget*>& Extras)
{
    const auto NewButtons = [&](const auto& Table) {
        QList<QWidget*> Buttons;
        for (const TDisplaceButton& Entry : Table)
            Buttons.append(NewToolButton({QString(Entry.Name) + "Button", EditorIcon(Entry.Name), Entry.Hint},
                                         std::bind_front(OnCommand, Entry.Command)));
        return Buttons;
    };

    const QList<QWidget*> LastRow = NewButtons(Sizing) + Extras;
    return NewGroup(" Displace Cells ",
                    {InRows(NewButtons(Compass), 3), InRows(LastRow, static_cast<int>(LastRow.size()))});
}
