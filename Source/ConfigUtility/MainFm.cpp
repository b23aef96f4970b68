#include "ConfigUtility/MainFm.h"

#include "ConfigUtility/DetectUtils.h"
#include "Platform/Desktop/Launcher.h"
#include "Shared/Controls/ErrorGfxFm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace ConfigUtility {

TMainForm::TMainForm(TPath Folder, const THardwareProbe& Hardware, TLauncher& Programs)
    : ProgramFolder(std::move(Folder)), Probe(Hardware), Launcher(Programs)
{
    setWindowTitle("Miravel Tides - Configuration Utility");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Settings.MultiCore = Probe.ProcessorCount() > 1;
    Settings.Load(ProgramFolder);
    FillProviderBox();
    ProviderBoxChange();
    ShowSettings();
    ConnectControls();

    Controls.RunButton->setFocus();
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // A failure stops only the first attempt, or a read-only folder would keep the window open for ever.
    if (std::exchange(SaveOnClose, false) && !SaveSettings())
        Event->ignore();
}

void TMainForm::keyPressEvent(QKeyEvent* Event)
{
    auto* Focused = qobject_cast<QPushButton*>(focusWidget());
    if (Focused != nullptr && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter))
        Focused->click();
    else
        QWidget::keyPressEvent(Event);
}

void TMainForm::FillProviderBox()
{
    const TDirectXLevel DirectXLevel = DetectDirectXLevel(Probe);
    QComboBox& Box = *Controls.ProviderBox;
    Box.addItem("Software", static_cast<int>(TProviderKind::Software));
    if (Probe.HasOpenGL())
        Box.addItem("OpenGL", static_cast<int>(TProviderKind::OpenGL));
    if (DirectXLevel >= TDirectXLevel::DirectX7)
        Box.addItem("DirectX 7", static_cast<int>(TProviderKind::DirectX7));
    if (DirectXLevel >= TDirectXLevel::DirectX9)
        Box.addItem("DirectX 9", static_cast<int>(TProviderKind::DirectX9));

    const bool OpenGLStandsIn =
        DirectXLevel == TDirectXLevel::Absent && Settings.ProviderKind != TProviderKind::Software;
    const TProviderKind Wanted = OpenGLStandsIn ? TProviderKind::OpenGL : Settings.ProviderKind;
    Box.setCurrentIndex(std::max(Box.findData(static_cast<int>(Wanted)), 0));
}

void TMainForm::ShowSettings() const
{
    Controls.WindowedBox->setChecked(!Settings.Windowed);
    Controls.VSyncCheckBox->setChecked(Settings.VSync);
    Controls.LowQualityBox->setChecked(Settings.LowQuality);
    Controls.BitDepthBox->setCurrentIndex(Settings.HighBitDepth ? 1 : 0);
    Controls.FolderEdit->setText(QString::fromStdString(Settings.MusicFolder));
    Controls.MulticoreBox->setChecked(Settings.MultiCore);
}

void TMainForm::ConnectControls()
{
    // The lists report only the user's choices, so refilling one starts no chain of changes.
    connect(Controls.ProviderBox, &QComboBox::activated, this, &TMainForm::ProviderBoxChange);
    connect(Controls.AdapterBox, &QComboBox::activated, this, &TMainForm::AdapterBoxChange);
    connect(Controls.ResolutionBox, &QComboBox::activated, this, &TMainForm::ResolutionBoxChange);
    connect(Controls.BitDepthBox, &QComboBox::activated, this, &TMainForm::BitDepthBoxChange);

    connect(Controls.WindowedBox, &QCheckBox::toggled, this, &TMainForm::WindowedBoxClick);
    connect(Controls.VSyncCheckBox, &QCheckBox::toggled, this, &TMainForm::VSyncCheckBoxClick);
    connect(Controls.LowQualityBox, &QCheckBox::toggled, this, &TMainForm::LowQualityBoxClick);
    connect(Controls.MulticoreBox, &QCheckBox::toggled, this, &TMainForm::MulticoreBoxClick);
    connect(Controls.FolderEdit, &QLineEdit::textChanged, this, &TMainForm::FolderEditChange);

    connect(Controls.BrowseButton, &QPushButton::clicked, this, &TMainForm::BrowseButtonClick);
    connect(Controls.ResetButton, &QPushButton::clicked, this, &TMainForm::ResetButtonClick);
    connect(Controls.RunButton, &QPushButton::clicked, this, &TMainForm::RunButtonClick);
    connect(Controls.ExitButton, &QPushButton::clicked, this, &TMainForm::ExitButtonClick);
}

void TMainForm::ProviderBoxChange()
{
    Settings.ProviderKind = static_cast<TProviderKind>(Controls.ProviderBox->currentData().toInt());

    QComboBox& Box = *Controls.AdapterBox;
    Box.clear();
    for (const std::string& Entry : ListAdapters(Probe, Settings.ProviderKind))
        Box.addItem(QString::fromStdString(Entry));
    Box.setCurrentIndex(Settings.AdapterIndex >= 0 && Settings.AdapterIndex < Box.count() ? Settings.AdapterIndex : 0);
    AdapterBoxChange();
}

void TMainForm::AdapterBoxChange()
{
    Settings.AdapterIndex = Controls.AdapterBox->currentIndex();
    Modes = ListModes(Probe, Settings.ProviderKind, Settings.AdapterIndex);

    QComboBox& Box = *Controls.ResolutionBox;
    const auto EntryOf = [](TPoint Mode) { return QString("%1x%2").arg(Mode.X).arg(Mode.Y); };
    Box.clear();
    Box.setEnabled(!Modes.empty());
    for (const TPoint Mode : Modes)
        Box.addItem(EntryOf(Mode));

    if (Modes.empty())
        Box.addItem("Default");
    else if (Settings.Resolution != NoPoint)
        Box.setCurrentIndex(Box.findText(EntryOf(Settings.Resolution)));
    ResolutionBoxChange();
}

void TMainForm::ResolutionBoxChange()
{
    const int Index = Controls.ResolutionBox->currentIndex();
    if (Index >= 0 && Index < std::ssize(Modes))
        Settings.Resolution = Modes[Index];
}

void TMainForm::BrowseButtonClick()
{
    const QString Start = QString::fromStdString(HostPath(Settings.MusicFolder).string());
    const QString Chosen = QFileDialog::getExistingDirectory(this, "Select music folder", Start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (!Chosen.isEmpty())
        Controls.FolderEdit->setText(Chosen);
}

void TMainForm::RunButtonClick()
{
    if (!SaveSettings())
        return;
    SaveOnClose = false;
    Launcher.StartProgram("Miravel", {});
    close();
}

bool TMainForm::SaveSettings()
{
    const std::error_code Error = Settings.Save(ProgramFolder);
    if (Error) {
        const TPath File = ProgramFolder / TGameSettings::FileName;
        QMessageBox::critical(
            this, QApplication::applicationName(),
            QString::fromStdString("Cannot create file \"" + File.string() + "\". " + Error.message() + "."));
    }
    return !Error;
}

int RunConfig(const TPath& ProgramFolder, const THardwareProbe& Probe, TLauncher& Launcher)
{
    if (DetectDirectXLevel(Probe) == TDirectXLevel::TooOld) {
        TErrorGfxForm{Launcher}.exec();
        return EXIT_FAILURE;
    }

    TMainForm Form(ProgramFolder, Probe, Launcher);
    Form.show();
    return QApplication::exec();
}

} // namespace ConfigUtility
