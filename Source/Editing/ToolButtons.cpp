#include "Editing/ToolButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

namespace {

constexpr QSize IconSize{26, 26};
constexpr QSize LeastButtonSize{30, 32};
constexpr int ButtonGap = 2;
constexpr int GroupMargin = 6;

/// A pressed button glows in the accent colour, since the style's own shading is lost behind a picture.
const QString ButtonStyle = R"(
    QToolButton { border: 1px solid palette(mid); border-radius: 4px; background: palette(button); padding: 0 }
    QToolButton:hover { border-color: palette(highlight); background: palette(base) }
    QToolButton:checked, QToolButton:pressed { border: 2px solid palette(highlight); background: #cdbff7 }
    QToolButton:disabled { border-color: palette(window) })";

} // namespace

QToolButton* NewToolButton(const TButtonLook& Look, std::function<void()> OnClick)
{
    auto* Button = new QToolButton;
    Button->setObjectName(Look.Name);
    Button->setIcon(Look.Icon);
    Button->setIconSize(IconSize);
    Button->setToolTip(Look.Hint);
    Button->setAccessibleName(Look.Hint);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setStyleSheet(ButtonStyle);
    Button->setMinimumWidth(LeastButtonSize.width());
    Button->setFixedHeight(LeastButtonSize.height());
    Button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (OnClick)
        QObject::connect(Button, &QToolButton::clicked, std::move(OnClick));
    return Button;
}

QToolButton* NewToggleButton(const TButtonLook& Look, std::function<void(bool Down)> OnToggle)
{
    QToolButton* Button = NewToolButton(Look);
    Button->setCheckable(true);
    QObject::connect(Button, &QToolButton::toggled, std::move(OnToggle));
    return Button;
}

QList<QWidget*> NewChoiceButtons(const QList<TButtonLook>& Looks, int Down, std::function<void(int Index)> OnChoose)
{
    auto* Group = new QButtonGroup;
    QList<QWidget*> Buttons;
    for (int Index = 0; Index < Looks.size(); ++Index) {
        QToolButton* Button = NewToolButton(Looks[Index]);
        Button->setCheckable(true);
        Button->setChecked(Index == Down);
        Group->addButton(Button, Index);
        Buttons.append(Button);
    }
    Group->setParent(Buttons.first());
    QObject::connect(Group, &QButtonGroup::idClicked, std::move(OnChoose));
    return Buttons;
}

QLayout* InRows(const QList<QWidget*>& Widgets, int Columns)
{
    auto* Grid = new QGridLayout;
    Grid->setSpacing(ButtonGap);
    for (int Column = 0; Column < Columns; ++Column)
        Grid->setColumnStretch(Column, 1);
    for (int Index = 0; Index < Widgets.size(); ++Index)
        Grid->addWidget(Widgets[Index], Index / Columns, Index % Columns);
    return Grid;
}

QGroupBox* NewGroup(const QString& Caption, const QList<QLayout*>& Rows)
{
    auto* Group = new QGroupBox(Caption);
    auto* Column = new QVBoxLayout(Group);
    Column->setContentsMargins(GroupMargin, GroupMargin, GroupMargin, GroupMargin);
    Column->setSpacing(GroupMargin);
    for (QLayout* Row : Rows)
        Column->addLayout(Row);
    return Group;
}
