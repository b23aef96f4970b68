#pragma once

#include <string>
#include <string_view>
#include <vector>

class TUserStore;

/// The progress codes that victories grant and that unlock spells, wizards and scenarios.
/// Codes ignore case. They are kept sorted, so that searching changes nothing and a copy can
/// serve another thread.
class TKeyCodes {
public:
    int Count() const;
    int IndexOf(std::string_view Code) const;
    bool HasKey(std::string_view Code) const;

    /// Ignores a code that is empty or already held.
    void AddKey(std::string_view Code);

    /// Adds the stored codes to those held.
    void LoadFromRegistry(const TUserStore& Store);
    void SaveToRegistry(TUserStore& Store) const;

private:
    std::vector<std::string> Codes;
};
