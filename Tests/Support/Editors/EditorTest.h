#pragma once

#include "Editing/EditorForm.h"
#include "Support/FakeLauncher.h"
#include "Support/TemporaryFolder.h"
#include "Support/WidgetTest.h"

#include <QDialog>
#include <deque>

/// A test of an editor's real window, on the software device, in a program folder of its own that has
/// the packed pictures. Dialogs are answered from a script; one that is not in it fails the test.
class TEditorTest : public TWidgetTest, private QObject {
protected:
    TEditorTest();
    ~TEditorTest() override;

    /// Each of these answers one more dialog, in the order in which the dialogs appear.
    /// `Fill` works the controls before the button of that caption is pressed, or with none the dialog closed.
    void ExpectDialog(const QString& Title, const QString& Button, std::function<void(QDialog&)> Fill = {});
    void ExpectMessage(const QString& Text, const QString& Button = "OK");

    /// An empty choice cancels.
    void ExpectFileDialog(const TPath& Choice);

    template <class TControl = QWidget>
    static TControl& Find(const QWidget& Window, const QString& Name)
    {
        auto* Control = Window.findChild<TControl*>(Name);
        if (!Control)
            throw std::logic_error("There is no control named " + Name.toStdString());
        return *Control;
    }

    static void Click(const QWidget& Window, const QString& Name);

    /// Presses the mouse on the first cell, moves it over the others and lets go.
    static void Drag(TEditorForm& Form, const std::vector<TPoint>& Cells, Qt::MouseButton Button = Qt::LeftButton);

    /// The colour in the middle of a cell, in a frame drawn now.
    static TColor PixelOf(TEditorForm& Form, TPoint Cell);

    static std::string StatusOf(const TEditorForm& Form);

    TTemporaryFolder Folder;
    TFakeLauncher Launcher;
    TEditorContext Context{Folder.Path, Launcher, 1};

private:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;

    std::deque<std::function<void(QDialog&)>> Script;
};
