#pragma once

#include "Editing/CanvasPanel.h"
#include "Editing/EditorContext.h"
#include "Editing/EditorMedia.h"
#include "Editing/ToolButtons.h"

#include <QMainWindow>

class QLabel;
class QTabWidget;

/// What the windows of both editors are made of: a toolbar, the canvas panel, pages of tools at the
/// right and a status line.
class TEditorForm : public QMainWindow {
public:
    TCanvasPanel& CanvasPanel() { return *Panel; }

protected:
    TEditorForm(TEditorContext& Surroundings, const TCamera& Camera);

    /// Centres the window on the chosen monitor and starts drawing the scene. When a picture is missing it shows the
    /// display-failure dialog instead and returns false: the program should end.
    [[nodiscard]] bool StartCanvas(TEditorScene& Scene);

    QAction* AddToolBarButton(const QString& Caption, const TButtonLook& Look, std::function<void()> OnClick);

    /// The groups stand one below the other; those that hold a list share the spare room.
    void AddPage(const QString& Caption, const QList<QWidget*>& Groups);

    void SetStatus(const std::string& Text);

    TEditorContext& Context;
    TEditorMedia Media;
    TCanvasPanel* const Panel;
    QTabWidget* const Pages;
    QToolBar* const ToolBar;

private:
    /// A click on the bare parts of the window gives the keys back to the map.
    void mousePressEvent(QMouseEvent*) override { FocusOnMap(); }
    void FocusOnMap() { Panel->setFocus(); }

    QLabel* const StatusText;
};
