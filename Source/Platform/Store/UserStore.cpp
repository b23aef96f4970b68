#include "Platform/Store/UserStore.h"

#include <QSettings>

namespace {

QSettings OpenAt(const TPath& File)
{
    return {QString::fromStdString(File.string()), QSettings::IniFormat};
}

} // namespace

TUserStore::TUserStore(TPath StoreFile) : File(std::move(StoreFile)) {}

TPath TUserStore::DefaultLocation()
{
    return QSettings("Velunia Games", "Miravel Tides").fileName().toStdString();
}

TUserStore::TValues TUserStore::Read(const std::string& Key) const
{
    QSettings Settings = OpenAt(File);
    Settings.beginGroup(QString::fromStdString(Key));

    TValues Values;
    for (const QString& Name : Settings.childKeys())
        Values[Name.toStdString()] = Settings.value(Name).toString().toStdString();
    return Values;
}

bool TUserStore::Write(const std::string& Key, const TValues& Values)
{
    QSettings Settings = OpenAt(File);
    Settings.remove(QString::fromStdString(Key));
    Settings.beginGroup(QString::fromStdString(Key));
    for (const auto& [Name, Value] : Values)
        Settings.setValue(QString::fromStdString(Name), QString::fromStdString(Value));
    Settings.sync();
    return Settings.status() == QSettings::NoError;
}
