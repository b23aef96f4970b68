#pragma once

#include "Platform/Files.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

/// A modal box with an OK button.
void ShowError(QWidget& Parent, const std::string& Message);

/// A modal question with Yes and No.
bool Confirm(QWidget& Parent, const std::string& Question);

/// Asks whether to save the changes before they would be lost, with Yes, No and Cancel. True when the
/// command may go on: after No, or after Yes once `Save` has succeeded. Cancel, Escape or closing the
/// question gives false.
bool MayLetChangesGo(QWidget& Parent, const std::function<bool()>& Save);

/// The kind of file that an editor's file dialogs ask for.
struct TFileKind {
    QString Extension;   ///< "map"; added to a name typed without one.
    QString Description; ///< "Map files"
    QString Patterns;    ///< "*.jpg *.png", for a kind that has several extensions instead of one.
};

/// `Start` is a folder, or a file to propose. Nothing when the user cancels.
std::optional<TPath> AskFileToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start);

/// Any number of files that exist.
std::vector<TPath> AskFilesToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start);

std::optional<TPath> BrowseForFolder(QWidget& Parent, const QString& Title, const TPath& Start);

/// Asks before it gives the name of a file that exists.
std::optional<TPath> AskFileToSave(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start);
