#include "Platform/Desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}
