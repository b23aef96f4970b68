#include "Plotwright/AdminFm.h"

#include "Base/Lists.h"
#include "Editing/ToolButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace Plotwright {

namespace {

/// In the order of the list. A file may hold another difficulty, for which the list stays blank.
constexpr TScenarioDifficulty Difficulties[] = {TScenarioDifficulty::Easier, TScenarioDifficulty::Normal,
                                                TScenarioDifficulty::Harder};

} // namespace

TAdminForm::TAdminForm(QWidget& Parent, TScenarioHeader Header)
    : TEditorDialog(Parent, "Administrative Options"), Initial(std::move(Header)),
      PlayCodeEdit(NewTextEdit("PlayCodeEdit", Initial.PlayCode, ScenarioCodeLength)),
      GiveCodeEdit(NewTextEdit("GiveCodeEdit", Initial.GiveCode, ScenarioCodeLength)),
      StoryCodeEdit(NewTextEdit("StoryCodeEdit", Initial.StoryKey, ScenarioCodeLength)),
      DifficultyBox(
          NewChoiceBox("DifficultyBox", {"Easier", "Normal", "Harder"}, IndexOf(Difficulties, Initial.Difficulty))),
      LockBox(new QCheckBox("Lock this map from editing"))
{
    LockBox->setObjectName("LockBox");
    LockBox->setChecked(Initial.Locked);

    AddFields(
        " Key Codes ",
        {{"Required to play:", PlayCodeEdit}, {"Given upon victory:", GiveCodeEdit}, {"Story Text:", StoryCodeEdit}});
    AddFields(" Modifiers ", {{"Difficulty:", DifficultyBox}});
    AddGroup(NewGroup(" Access Restrictions ", {InRows({LockBox}, 1)}));
}

TScenarioHeader TAdminForm::Header() const
{
    TScenarioHeader Edited = Initial;
    Edited.PlayCode = PlayCodeEdit->text().toStdString();
    Edited.GiveCode = GiveCodeEdit->text().toStdString();
    Edited.StoryKey = StoryCodeEdit->text().toStdString();
    Edited.Locked = LockBox->isChecked();
    if (DifficultyBox->currentIndex() >= 0)
        Edited.Difficulty = Difficulties[DifficultyBox->currentIndex()];
    return Edited;
}

} // namespace Plotwright
