#pragma once

#include <QDialog>
#include <string>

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
    void AddGroup(QWidget* Group);

    /// A group of labelled controls, so many of them to a row.
    void AddFields(const QString& Caption, const QList<TField>& Fields, int Columns = 1);

private:
    QWidget* OkAndCancel = nullptr;
};

QLineEdit* NewTextEdit(const QString& Name, const std::string& Text, int MaxLength);

/// A text that is no number in the range gives way to the value that the box had before.
QSpinBox* NewNumberBox(const QString& Name, int Value, int Least, int Most);
