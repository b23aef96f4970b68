#pragma once

#include "Platform/Files.h"

#include <QString>
#include <string>

class QWidget;

/// A modal box with an OK button.
void ShowError(QWidget& Parent, const std::string& Message);

/// A modal question with Yes and No.
bool Confirm(QWidget& Parent, const std::string& Question);

/// The kind of file that an editor's file dialogs ask for.
struct TFileKind {
    QString Extension;   ///< "map"; added to a name typed without one.
    QString Description; ///< "Map files"
};

/// `Start` is a folder, or a file to propose. Nothing when the user cancels.
std::optional<TPath> AskFileToOpen(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start);

/// Asks before it gives the name of a file that exists.
std::optional<TPath> AskFileToSave(QWidget& Parent, const QString& Title, const TFileKind& Kind, const TPath& Start);
