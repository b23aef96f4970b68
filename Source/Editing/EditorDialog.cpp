#include "Editing/EditorDialog.h"

#include "Editing/ToolButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {

constexpr int TextEditWidth = 240;

QWidget* NewOkAndCancel(QDialog& Dialog)
{
    auto* Buttons = new QDialogButtonBox;
    QPushButton* Ok = Buttons->addButton("Ok", QDialogButtonBox::AcceptRole);
    QFont Bold = Ok->font();
    Bold.setBold(true);
    Ok->setFont(Bold);
    Ok->setDefault(true);
    Buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    return Buttons;
}

} // namespace

TEditorDialog::TEditorDialog(QWidget& Parent, const QString& Caption)
    : QDialog(&Parent), Column(new QVBoxLayout(this)), StatusText(new QLabel(this))
{
    StatusText->setObjectName("StatusText");
    setWindowTitle(Caption);
}

bool TEditorDialog::Ask()
{
    // Added only now, so that they come last on the screen and in the tab order.
    if (!OkAndCancel) {
        OkAndCancel = NewOkAndCancel(*this);
        auto* Footer = new QHBoxLayout;
        Footer->addWidget(StatusText, 1);
        Footer->addWidget(OkAndCancel);
        Column->addLayout(Footer);
    }
    Column->setSizeConstraint(Resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    return exec() == Accepted;
}

void TEditorDialog::AddGroup(QWidget* Group)
{
    Column->addWidget(Group);
}

void TEditorDialog::AddGroups(QLayout* Groups)
{
    Column->addLayout(Groups, 1);
}

void TEditorDialog::AddFields(const QString& Caption, const QList<TField>& Fields, int Columns)
{
    AddGroup(NewFieldGroup(Caption, Fields, Columns));
}

void TEditorDialog::SetStatus(const std::string& Text)
{
    StatusText->setText(QString::fromStdString(Text));
}

QGroupBox* NewFieldGroup(const QString& Caption, const QList<TField>& Fields, int Columns)
{
    auto* Grid = new QGridLayout;
    for (int Index = 0; Index < Fields.size(); ++Index) {
        const int Row = Index / Columns;
        const int LabelColumn = Index % Columns * 2;
        Grid->addWidget(new QLabel(Fields[Index].Label), Row, LabelColumn);
        Grid->addWidget(Fields[Index].Control, Row, LabelColumn + 1);
        Grid->setColumnStretch(LabelColumn + 1, 1);
    }
    return NewGroup(Caption, {Grid});
}

QLineEdit* NewTextEdit(const QString& Name, const std::string& Text, int MaxLength)
{
    auto* Edit = new QLineEdit(QString::fromStdString(Text));
    Edit->setObjectName(Name);
    Edit->setMaxLength(MaxLength);
    Edit->setMinimumWidth(TextEditWidth);
    return Edit;
}

QSpinBox* NewNumberBox(const QString& Name, int Value, int Least, int Most)
{
    auto* Box = new QSpinBox;
    Box->setObjectName(Name);
    Box->setRange(Least, Most);
    Box->setValue(Value);
    return Box;
}

QSpinBox* NewSettingBox(const QString& Name, int Value, int Least, int Most)
{
    return NewNumberBox(Name, Value, std::min(Least, Value), std::max(Most, Value));
}

QComboBox* NewChoiceBox(const QString& Name, const QStringList& Items, int Chosen)
{
    auto* Box = new QComboBox;
    Box->setObjectName(Name);
    Box->addItems(Items);
    Box->setCurrentIndex(Chosen);
    return Box;
}
