#include "Plotwright/PropertyFm.h"

#include "Editing/Prompts.h"
#include "Editing/ToolButtons.h"
#include "Plotwright/BannerPictures.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace Plotwright {

namespace {

const TFileKind PictureFiles{.Description = "All supported formats",
                             .Patterns = "*.bmp *.dib *.jpg *.jpeg *.png *.tga"};

constexpr int MaxSide = 256;
constexpr int MaxSetting = 100;

} // namespace

TPropertyForm::TPropertyForm(QWidget& Parent, const TScenario& Scenario, std::optional<TPixmap> StoredBanner)
    : TEditorDialog(Parent, "Minimap Properties"), Initial(Scenario.Header),
      Picture(StoredBanner ? std::move(*StoredBanner) : DefaultBanner()),
      NameEdit(NewTextEdit("NameEdit", Initial.Title, ScenarioTextLength)),
      AuthorEdit(NewTextEdit("AuthorEdit", Initial.Author, ScenarioTextLength)),
      WizardsEdit(NewSettingBox("WizardsEdit", Initial.WizardCount, 2, 17)),
      TriumphsEdit(NewSettingBox("TriumphsEdit", Initial.TriumphsToWin, 1, 50)),
      MagicBox(NewChoiceBox("MagicBox", {"None", "Startup", "Extra Spell", "Intermediate", "Advanced"},
                            static_cast<int>(Initial.InitialMagic))),
      RewardEdit(NewSettingBox("RewardEdit", Initial.RewardInterval, 0, MaxSetting)),
      TeamEdit(NewSettingBox("TeamEdit", Initial.MaxTeamSize, 0, MaxSetting)),
      HumansEdit(NewSettingBox("HumansEdit", Initial.MaxHumans, 0, MaxSetting)),
      WidthEdit(NewSettingBox("WidthEdit", Scenario.Cells.Width(), 1, MaxSide)),
      HeightEdit(NewSettingBox("HeightEdit", Scenario.Cells.Height(), 1, MaxSide)), PaintBox(new QLabel)
{
    AddFields(" Description ", {{"Name:", NameEdit}, {"Author:", AuthorEdit}});

    auto* Grid = new QGridLayout;
    AddGroups(Grid);
    Grid->addWidget(NewSettingsGroup(), 0, 0);
    Grid->addWidget(NewFieldGroup(" Size ", {{"Width:", WidthEdit}, {"Height:", HeightEdit}}, 2), 1, 0);
    Grid->addWidget(NewPictureGroup(), 0, 1, 2, 1);
    Grid->setColumnStretch(0, 1);
    UpdatePreview();
}

TScenarioHeader TPropertyForm::Header() const
{
    TScenarioHeader Edited = Initial;
    Edited.Title = NameEdit->text().toStdString();
    Edited.Author = AuthorEdit->text().toStdString();
    Edited.WizardCount = WizardsEdit->value();
    Edited.TriumphsToWin = TriumphsEdit->value();
    if (MagicBox->currentIndex() >= 0)
        Edited.InitialMagic = static_cast<TInitialMagic>(MagicBox->currentIndex());
    Edited.RewardInterval = RewardEdit->value();
    Edited.MaxTeamSize = TeamEdit->value();
    Edited.MaxHumans = HumansEdit->value();
    return Edited;
}

TPoint TPropertyForm::MapSize() const
{
    return {WidthEdit->value(), HeightEdit->value()};
}

QWidget* TPropertyForm::NewSettingsGroup()
{
    // The sentence goes on after the number.
    auto* Reward = new QWidget;
    auto* RewardRow = new QHBoxLayout(Reward);
    RewardRow->setContentsMargins({});
    RewardRow->addWidget(RewardEdit, 1);
    RewardRow->addWidget(new QLabel("turns."));

    return NewFieldGroup(" Settings ", {{"Wizards:", WizardsEdit},
                                        {"Triumphs:", TriumphsEdit},
                                        {"Initial magic:", MagicBox},
                                        {"Give rewards every", Reward},
                                        {"Maximum wizards per team:", TeamEdit},
                                        {"Maximum humans per game:", HumansEdit}});
}

QWidget* TPropertyForm::NewPictureGroup()
{
    PaintBox->setObjectName("PaintBox");
    auto* ChangeButton = new QPushButton("Change");
    ChangeButton->setObjectName("ChangeButton");
    ChangeButton->setAutoDefault(false);
    connect(ChangeButton, &QPushButton::clicked, this, &TPropertyForm::ChangeButtonClick);

    auto* Column = new QVBoxLayout;
    Column->addStretch();
    Column->addWidget(PaintBox);
    Column->addWidget(ChangeButton);
    Column->addStretch();
    return NewGroup(" Picture ", {Column});
}

void TPropertyForm::ChangeButtonClick()
{
    if (const std::optional<TPath> File = AskFileToOpen(*this, "Select image for minimap", PictureFiles, {})) {
        Picture = LoadBannerFromFile(*File);
        UpdatePreview();
    }
}

void TPropertyForm::UpdatePreview()
{
    PaintBox->setPixmap(BannerPreview(Picture));
}

} // namespace Plotwright
