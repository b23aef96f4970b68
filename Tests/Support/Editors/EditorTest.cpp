#include "Support/Editors/EditorTest.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

namespace {

void Press(QDialog& Dialog, const QString& Caption)
{
    for (QAbstractButton* Button : Dialog.findChildren<QAbstractButton*>())
        if (Button->text().remove('&') == Caption)
            return Button->click();
    ADD_FAILURE() << "There is no button " << Caption.toStdString();
    Dialog.reject();
}

void RefuseUnexpected(QDialog& Dialog)
{
    const auto* Box = qobject_cast<QMessageBox*>(&Dialog);
    ADD_FAILURE() << "Unexpected dialog: " << (Box ? Box->text() : Dialog.windowTitle()).toStdString();
    Dialog.reject();
}

TPoint MiddleOf(const TCanvasPanel& Panel, TPoint Cell)
{
    return Panel.View().CellToScreen(Cell) + Panel.View().Layout.Centre;
}

} // namespace

TEditorTest::TEditorTest()
{
    std::filesystem::create_symlink(FindProgramFolder() / "media.data", Folder / "media.data");
    EnsureFolder(Context.MapsFolder());
    Context.Settings.ProviderKind = TProviderKind::Software;

    // Qt's file dialog remembers its state; that must not reach the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(Folder.Path.string()));
    qApp->installEventFilter(this);
}

TEditorTest::~TEditorTest()
{
    EXPECT_EQ(Script.size(), 0u) << "expected dialogs did not appear";
}

void TEditorTest::ExpectDialog(const QString& Title, const QString& Button, std::function<void(QDialog&)> Fill)
{
    Script.emplace_back([=](QDialog& Dialog) {
        if (Dialog.windowTitle() != Title)
            return RefuseUnexpected(Dialog);
        if (Fill)
            Fill(Dialog);
        if (Button.isEmpty())
            Dialog.close();
        else
            Press(Dialog, Button);
    });
}

void TEditorTest::ExpectMessage(const QString& Text, const QString& Button)
{
    Script.emplace_back([=](QDialog& Dialog) {
        const auto* Box = qobject_cast<QMessageBox*>(&Dialog);
        if (!Box || Box->text() != Text)
            return RefuseUnexpected(Dialog);
        Press(Dialog, Button);
    });
}

void TEditorTest::ExpectFileDialog(const TPath& Choice)
{
    Script.emplace_back([=](QDialog& Dialog) {
        if (!qobject_cast<QFileDialog*>(&Dialog))
            return RefuseUnexpected(Dialog);
        Find<QLineEdit>(Dialog, "fileNameEdit").setText(QString::fromStdString(Choice.string()));
        Choice.empty() ? Dialog.reject() : Dialog.accept();
    });
}

void TEditorTest::Click(const QWidget& Window, const QString& Name)
{
    QWidget& Control = Find(Window, Name);
    EXPECT_TRUE(Control.isVisible()) << Name.toStdString();
    QTest::mouseClick(&Control, Qt::LeftButton);
}

void TEditorTest::Drag(TEditorForm& Form, const std::vector<TPoint>& Cells, Qt::MouseButton Button)
{
    TCanvasPanel& Panel = Form.CanvasPanel();
    Panel.ProcessTick();
    const auto At = [&](TPoint Cell) { return QPoint(MiddleOf(Panel, Cell).X, MiddleOf(Panel, Cell).Y); };

    QTest::mousePress(&Panel, Button, {}, At(Cells.front()));
    for (const TPoint Cell : Cells)
        QTest::mouseMove(&Panel, At(Cell));
    QTest::mouseRelease(&Panel, Button, {}, At(Cells.back()));
}

TColor TEditorTest::PixelOf(TEditorForm& Form, TPoint Cell)
{
    TCanvasPanel& Panel = Form.CanvasPanel();
    Panel.ProcessTick();
    Panel.RenderFrame();
    return Panel.ReadFrame()[MiddleOf(Panel, Cell)];
}

std::string TEditorTest::StatusOf(const TEditorForm& Form)
{
    return Find<QLabel>(Form, "StatusText").text().toStdString();
}

bool TEditorTest::eventFilter(QObject* Receiver, QEvent* Event)
{
    auto* Dialog = Event->type() == QEvent::Show ? qobject_cast<QDialog*>(Receiver) : nullptr;
    if (!Dialog)
        return false;

    std::function<void(QDialog&)> Answer = RefuseUnexpected;
    if (!Script.empty()) {
        Answer = std::move(Script.front());
        Script.pop_front();
    }
    QTimer::singleShot(0, Dialog, [Answer, Dialog] { Answer(*Dialog); });
    return false;
}
