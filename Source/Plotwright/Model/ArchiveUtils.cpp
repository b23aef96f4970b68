#include "Plotwright/Model/ArchiveUtils.h"

#include "Platform/LocalTime.h"
#include "Shared/Archive/ArchiveDb.h"

#include <chrono>
#include <fmt/core.h>

namespace Plotwright {

std::optional<TBytes> LoadRecord(const TPath& Archive, std::string_view Key)
{
    return TASDb(Archive, TOpenMode::ReadOnly).ReadRecord(Key);
}

bool StoreRecord(const TPath& Archive, std::string_view Key, TByteView Bytes, TRecordType Type)
{
    TASDb Db(Archive, TOpenMode::OpenOrCreate);
    return Db.Update() && Db.WriteRecord(Key, Bytes, Type);
}

bool AddFileToArchive(const TPath& Archive, const TPath& File, std::string Key)
{
    if (Key.empty())
        Key = File.filename().string();
    if (!IsMapRecordKey(Key))
        return false;
    const std::optional<TBytes> Bytes = ReadFile(File);
    return Bytes && ReadCombatMap(*Bytes) && StoreRecord(Archive, Key, *Bytes, TRecordType::Data);
}

bool ExtractRecordToFile(const TPath& Archive, std::string_view Key, const TPath& File)
{
    const std::optional<TBytes> Bytes = LoadRecord(Archive, Key);
    return Bytes && WriteFile(File, *Bytes);
}

bool SaveGameContent(const TPath& Archive, const TScenario& Scenario)
{
    return StoreRecord(Archive, ScenarioRecordKey, WriteScenario(Scenario), TRecordType::Data);
}

bool CreateGameArchive(const TPath& Archive, const TScenario& Scenario)
{
    const TBytes Bytes = WriteScenario(Scenario);
    const TNewRecord Records[] = {{std::string(ScenarioRecordKey), Bytes, TRecordType::Data, LocalDateTime()}};
    return TASDb(Archive, TOpenMode::CreateAnew).WriteArchive(Records);
}

std::string FormatDateTime(double DateTime)
{
    using namespace std::chrono;
    constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    const auto Moment = sys_days(1899y / December / 30) + round<seconds>(duration<double, days::period>(DateTime));
    const year_month_day Date = floor<days>(Moment);
    const hh_mm_ss Time(Moment - floor<days>(Moment));
    return fmt::format("{:02}-{}-{}, {:02}:{:02}", unsigned{Date.day()}, MonthNames[unsigned{Date.month()} - 1],
                       int{Date.year()}, Time.hours().count(), Time.minutes().count());
}

std::string FormatNowDateTime()
{
    return FormatDateTime(LocalDateTime());
}

} // namespace Plotwright
