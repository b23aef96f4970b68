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

std::vector<TPath> AskPaths(QFileDialog& Dialog)
{
    std::vector<TPath> Paths;
    if (Dialog.exec() == QDialog::Accepted)
        for (const QString& Name : Dialog.selectedFiles())
            Paths.emplace_back(QFile::encodeName(Name).toStdString());
    return Paths;
}

std::vector<TPath> AskFiles(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start,
                            QFileDialog::FileMode Mode)
{
    const QString Patterns = Kind.Patterns.isEmpty() ? "*." + Kind.Extension : Kind.Patterns;
    const QString Filter = QString("%1 (%2);;All files (*.*)").arg(Kind.Description, Patterns);
    QFileDialog Dialog(&Parent, Title, QFile::decodeName(Start.c_str()), Filter);
    Dialog.setDefaultSuffix(Kind.Extension);
    Dialog.setAcceptMode(Mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Mode);
    return AskPaths(Dialog);
}

std::optional<TPath> FirstOf(const std::vector<TPath>& Paths)
{
    return Paths.empty() ? std::nullopt : std::optional(Paths.front());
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

bool MayLetChangesGo(QWidget& Parent, const std::function<bool()>& Save)
{
    const auto Answer = ShowBox(Parent, QMessageBox::Question, "Confirm", "Do you want to save changes?",
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return Answer == QMessageBox::No || (Answer == QMessageBox::Yes && Save());
}

std::optional<TPath> AskFileToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start)
{
    return FirstOf(AskFiles(Parent, Title, Kind, Start, QFileDialog::ExistingFile));
}

std::vector<TPath> AskFilesToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start)
{
    return AskFiles(Parent, Title, Kind, Start, QFileDialog::ExistingFiles);
}

std::optional<TPath> BrowseForFolder(QWidget& Parent, const QString& Title, const TPath& Start)
{
    QFileDialog Dialog(&Parent, Title, QFile::decodeName(Start.c_str()));
    Dialog.setFileMode(QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly);
    return FirstOf(AskPaths(Dialog));
}

std::optional<TPath> AskFileToSave(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start)
{
    return FirstOf(AskFiles(Parent, Title, Kind, Start, QFileDialog::AnyFile));
}
