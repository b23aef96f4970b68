#include "Editing/Prompts.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace {

int ShowBox(QWidget& Parent, QMessageBox::Icon Icon, const QString& Title, const std::string& Text,
            QMessageBox::StandardButtons Buttons)
{
    QMessageBox Box(Icon, Title, QString::fromStdString(Text), Buttons, &Parent);
    Box.setTextFormat(Qt::PlainText);
    return Box.exec();
}

std::optional<TPath> AskFile(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start,
                             QFileDialog::AcceptMode Mode)
{
    const QString Filter = QString("%1 (*.%2);;All files (*.*)").arg(Kind.Description, Kind.Extension);
    QFileDialog Dialog(&Parent, Title, QFile::decodeName(Start.c_str()), Filter);
    Dialog.setDefaultSuffix(Kind.Extension);
    Dialog.setAcceptMode(Mode);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TPath(QFile::encodeName(Dialog.selectedFiles().value(0)).toStdString());
}

} // namespace

void ShowError(QWidget& Parent, const std::string& Message)
{
    ShowBox(Parent, QMessageBox::Critical, "Error", Message, QMessageBox::Ok);
}

bool Confirm(QWidget& Parent, const std::string& Question)
{
    return ShowBox(Parent, QMessageBox::Question, "Confirm", Question, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

std::optional<TPath> AskFileToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start)
{
    return AskFile(Parent, Title, Kind, Start, QFileDialog::AcceptOpen);
}

std::optional<TPath> AskFileToSave(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start)
{
    return AskFile(Parent, Title, Kind, Start, QFileDialog::AcceptSave);
}
