#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ConfigUtility {

/// The controls of the configuration window and their arrangement. The window owns them.
class TMainControls {
public:
    explicit TMainControls(QWidget& Window);

    QComboBox* const ProviderBox = new QComboBox;
    QComboBox* const AdapterBox = new QComboBox;
    QComboBox* const ResolutionBox = new QComboBox;
    QComboBox* const BitDepthBox = new QComboBox;
    QCheckBox* const WindowedBox = new QCheckBox("Full-screen mode");
    QCheckBox* const VSyncCheckBox = new QCheckBox("VSync enabled");
    QCheckBox* const LowQualityBox = new QCheckBox("Low quality graphics");
    QLineEdit* const FolderEdit = new QLineEdit;
    QPushButton* const BrowseButton = new QPushButton("Browse");
    QPushButton* const ResetButton = new QPushButton("Reset");
    QCheckBox* const MulticoreBox = new QCheckBox("Enable multicore CPU support");
    QPushButton* const RunButton = new QPushButton("Play!");
    QPushButton* const ExitButton = new QPushButton("Exit");

private:
    QWidget* NewDisplayBlock() const;
    QWidget* NewResolutionBlock() const;
    QWidget* NewMusicBlock() const;
    QWidget* NewMulticoreBlock() const;
    QLayout* NewFooter() const;
};

} // namespace ConfigUtility
