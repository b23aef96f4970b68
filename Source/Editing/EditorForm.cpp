#include "Editing/EditorForm.h"

#include "Platform/Desktop/Displays.h"
#include "Shared/Controls/ErrorGfxFm.h"
#include "Shared/Controls/Look.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

constexpr QSize ToolBarIconSize{28, 28};
constexpr int PageMargin = 6;

} // namespace

TEditorForm::TEditorForm(TEditorContext& Surroundings, const TCamera& Camera)
    : Context(Surroundings), Media(Context.Archives), Panel(new TCanvasPanel(*this, Context.Settings, Camera)),
      Pages(new QTabWidget), ToolBar(addToolBar("Commands")), StatusText(new QLabel)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    ToolBar->setMovable(false);
    ToolBar->setIconSize(ToolBarIconSize);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    Pages->setFocusPolicy(Qt::NoFocus);
    Pages->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    StatusText->setObjectName("StatusText");
    StatusText->setTextFormat(Qt::PlainText);
    StatusText->setIndent(PageMargin);
    StatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(StatusText, 1);

    auto* Workspace = new QHBoxLayout;
    Workspace->setSpacing(PageMargin / 2);
    Workspace->addWidget(Panel, 1);
    Workspace->addWidget(Pages);

    setCentralWidget(new QWidget);
    auto* Column = new QVBoxLayout(centralWidget());
    Column->setContentsMargins({});
    Column->setSpacing(0);
    Column->addWidget(NewGoldStrip());
    Column->addLayout(Workspace);
}

bool TEditorForm::StartCanvas(TEditorScene& Scene)
{
    TImage MouseImage = Media.Image("mouse.image");
    if (!Media.IsComplete()) {
        TErrorGfxForm(Context.Launcher).exec();
        return false;
    }
    Panel->Start(Scene, std::move(MouseImage));
    setScreen(ScreenOfAdapter(Context.Settings.AdapterIndex));
    move(screen()->availableGeometry().center() - rect().center());
    return true;
}

QAction* TEditorForm::AddToolBarButton(const QString& Caption, const TButtonLook& Look, std::function<void()> OnClick)
{
    QAction* Action = ToolBar->addAction(Look.Icon, Caption, this, std::move(OnClick));
    Action->setToolTip(Look.Hint);
    ToolBar->widgetForAction(Action)->setObjectName(Look.Name);
    return Action;
}

void TEditorForm::AddPage(const QString& Caption, const QList<QWidget*>& Groups)
{
    // A click beside the controls takes the arrow keys away from a list and back to the map.
    auto* Page = new QWidget;
    Page->setFocusPolicy(Qt::ClickFocus);
    Page->setFocusProxy(Panel);

    auto* Column = new QVBoxLayout(Page);
    Column->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    Column->setSpacing(PageMargin);
    for (QWidget* Group : Groups)
        Column->addWidget(Group);
    if (!Column->expandingDirections().testFlag(Qt::Vertical))
        Column->addStretch();
    Pages->addTab(Page, Caption);
}

void TEditorForm::SetStatus(const std::string& Text)
{
    StatusText->setText(QString::fromStdString(Text));
}
