#pragma once

#include <QDialog>
#include <string>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

/// A labelled control of a dialog.
struct TField {
    QString Label;
    QWidget* Control;
};

/// A modal dialog of the editors: a column of groups above "Ok" and "Cancel".
class TEditorDialog : public QDialog {
public:
    TEditorDialog(QWidget& Parent, const QString& Caption);

    /// Shows the dialog; true for "Ok".
    bool Ask();

protected:
    /// A dialog keeps the size that its controls need, unless it has a list that may use more room.
    void LetResize() { Resizable = true; }

    void AddGroup(QWidget* Group);

    /// Groups that the dialog arranges by itself; they get the spare room.
    void AddGroups(QLayout* Groups);

    void AddFields(const QString& Caption, const QList<TField>& Fields, int Columns = 1);

    /// The line beside "Ok" and "Cancel".
    void SetStatus(const std::string& Text);

private:
    QBoxLayout* const Column;
    QLabel* const StatusText;
    QWidget* OkAndCancel = nullptr;
    bool Resizable = false;
};

/// A group of labelled controls, so many of them to a row.
QGroupBox* NewFieldGroup(const QString& Caption, const QList<TField>& Fields, int Columns = 1);

QLineEdit* NewTextEdit(const QString& Name, const std::string& Text, int MaxLength);

/// A text that is no number in the range gives way to the value that the box had before.
QSpinBox* NewNumberBox(const QString& Name, int Value, int Least, int Most);

/// `NewNumberBox` for a value read from a file: one outside the usual range stays unless the author changes it.
QSpinBox* NewSettingBox(const QString& Name, int Value, int Least, int Most);

/// A drop-down list; it is blank when `Chosen` names none of the items.
QComboBox* NewChoiceBox(const QString& Name, const QStringList& Items, int Chosen);
