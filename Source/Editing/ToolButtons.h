#pragma once

#include <QIcon>
#include <QList>
#include <functional>

class QGroupBox;
class QLayout;
class QToolButton;

/// A button's object name, picture and hint.
struct TButtonLook {
    QString Name;
    QIcon Icon;
    QString Hint;
};

/// A picture button of a side page. It leaves the keyboard focus where it is, so the map keeps scrolling.
QToolButton* NewToolButton(const TButtonLook& Look, std::function<void()> OnClick = {});

/// One that stays down until it is clicked again.
QToolButton* NewToggleButton(const TButtonLook& Look, std::function<void(bool Down)> OnToggle);

/// Buttons of which exactly one is down, at first the one at index `Down`.
QList<QWidget*> NewChoiceButtons(const QList<TButtonLook>& Looks, int Down, std::function<void(int Index)> OnChoose);

/// The widgets side by side, in as many rows of equal columns as they need.
QLayout* InRows(const QList<QWidget*>& Widgets, int Columns);

/// A captioned box with the layouts one below the other.
QGroupBox* NewGroup(const QString& Caption, const QList<QLayout*>& Rows);
