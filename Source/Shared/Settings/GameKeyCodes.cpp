#include "Shared/Settings/GameKeyCodes.h"

#include "Base/Text.h"
#include "Platform/Store/UserStore.h"

#include <algorithm>

namespace {

constexpr const char* StoreKey = "KeyCodes";
constexpr const char* TotalName = "Total";
constexpr std::string_view CodePrefix = "Key";
constexpr int PositionDigits = 3;
constexpr std::size_t LongestCode = 255;

std::string ValueName(int Position)
{
    return std::string(CodePrefix) + ZeroPad(Position, PositionDigits);
}

bool NamesCodeBelow(std::string_view Name, int Total)
{
    if (Name.size() <= CodePrefix.size())
        return false;
    const int Position = ParseInt(Name.substr(CodePrefix.size())).value_or(-1);
    return Position >= 0 && Position < Total && SameText(Name, ValueName(Position));
}

} // namespace

int TKeyCodes::Count() const
{
    return static_cast<int>(Codes.size());
}

int TKeyCodes::IndexOf(std::string_view Code) const
{
    const auto Found = std::ranges::lower_bound(Codes, Code, SortsBefore);
    return Found != Codes.end() && SameText(*Found, Code) ? static_cast<int>(Found - Codes.begin()) : -1;
}

bool TKeyCodes::HasKey(std::string_view Code) const
{
    return IndexOf(Code) >= 0;
}

void TKeyCodes::AddKey(std::string_view Code)
{
    Code = Code.substr(0, LongestCode);
    if (!Code.empty() && !HasKey(Code))
        Codes.emplace(std::ranges::lower_bound(Codes, Code, SortsBefore), Code);
}

void TKeyCodes::LoadFromRegistry(const TUserStore& Store)
{
    TUserStore::TValues Values = Store.Read(StoreKey);
    const int Total = ParseInt(Values[TotalName]).value_or(0);

    // Going through the values that exist, rather than counting up to the total, makes a damaged
    // total harmless.
    for (const auto& [Name, Code] : Values) {
        if (NamesCodeBelow(Name, Total))
            AddKey(Code);
    }
}

void TKeyCodes::SaveToRegistry(TUserStore& Store) const
{
    TUserStore::TValues Values{{TotalName, std::to_string(Count())}};
    for (int Position = 0; Position < Count(); ++Position)
        Values[ValueName(Position)] = LowerCase(Codes[Position]);
    Store.Write(StoreKey, Values);
}
