#pragma once

#include "Editing/EditorDialog.h"
#include "Shared/Maps/Scenario.h"

class QCheckBox;

namespace Plotwright {

/// Edits what ties a scenario into the campaign: its progress codes, its story, its difficulty and its lock.
class TAdminForm : public TEditorDialog {
public:
    TAdminForm(QWidget& Parent, TScenarioHeader Header);

    TScenarioHeader Header() const;

private:
    const TScenarioHeader Initial;

    QLineEdit* const PlayCodeEdit;
    QLineEdit* const GiveCodeEdit;
    QLineEdit* const StoryCodeEdit;
    QComboBox* const DifficultyBox;
    QCheckBox* const LockBox;
};

} // namespace Plotwright
