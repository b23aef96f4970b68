#pragma once

#include "Editing/EditorDialog.h"
#include "Framework/Pixmap.h"
#include "Shared/Maps/Scenario.h"

namespace Plotwright {

/// Edits a scenario's description, the rules of its campaign, its size and its banner.
class TPropertyForm : public TEditorDialog {
public:
    /// A scenario without a banner is offered the default one.
    TPropertyForm(QWidget& Parent, const TScenario& Scenario, std::optional<TPixmap> StoredBanner);

    TScenarioHeader Header() const;
    TPoint MapSize() const;
    const TPixmap& Banner() const { return Picture; }

private:
    QWidget* NewSettingsGroup();
    QWidget* NewPictureGroup();
    void ChangeButtonClick();
    void UpdatePreview();

    const TScenarioHeader Initial;
    TPixmap Picture;

    QLineEdit* const NameEdit;
    QLineEdit* const AuthorEdit;
    QSpinBox* const WizardsEdit;
    QSpinBox* const TriumphsEdit;
    QComboBox* const MagicBox;
    QSpinBox* const RewardEdit;
    QSpinBox* const TeamEdit;
    QSpinBox* const HumansEdit;
    QSpinBox* const WidthEdit;
    QSpinBox* const HeightEdit;
    QLabel* const PaintBox;
};

} // namespace Plotwright
