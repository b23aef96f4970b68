#pragma once

#include "ConfigUtility/GetDXVerUnit.h"
#include "ConfigUtility/MainControls.h"
#include "Shared/Settings/GameSettings.h"

class TLauncher;

namespace ConfigUtility {

/// The configuration window. Every control writes its setting at once; the file is saved once, by
/// "Play!" or when the window closes.
class TMainForm : public QWidget {
public:
    TMainForm(TPath Folder, const THardwareProbe& Hardware, TLauncher& Programs);

    const TMainControls Controls{*this};

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FillProviderBox();
    void ShowSettings() const;
    void ConnectControls();

    void ProviderBoxChange();
    void AdapterBoxChange();
    void ResolutionBoxChange();
    void BitDepthBoxChange(int Index) { Settings.HighBitDepth = Index != 0; }
    void WindowedBoxClick(bool Checked) { Settings.Windowed = !Checked; }
    void VSyncCheckBoxClick(bool Checked) { Settings.VSync = Checked; }
    void LowQualityBoxClick(bool Checked) { Settings.LowQuality = Checked; }
    void MulticoreBoxClick(bool Checked) { Settings.MultiCore = Checked; }
    void FolderEditChange(const QString& Text) { Settings.MusicFolder = Text.toStdString(); }
    void BrowseButtonClick();
    void ResetButtonClick() const { Controls.FolderEdit->clear(); }
    void RunButtonClick();
    void ExitButtonClick() { close(); }

    /// Tells the user of a failure.
    bool SaveSettings();

    const TPath ProgramFolder;
    const THardwareProbe& Probe;
    TLauncher& Launcher;

    TGameSettings Settings;
    std::vector<TPoint> Modes;
    bool SaveOnClose = true;
};

/// Runs the whole program and gives its exit code.
int RunConfig(const TPath& ProgramFolder, const THardwareProbe& Probe, TLauncher& Launcher);

} // namespace ConfigUtility
