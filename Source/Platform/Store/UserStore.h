#pragma once

#include "Platform/Files.h"

#include <map>
#include <string>

/// Named values that belong to the user rather than to a program folder, grouped under keys.
class TUserStore {
public:
    using TValues = std::map<std::string, std::string>;

    explicit TUserStore(TPath StoreFile);

    /// Where this host keeps the player's own store.
    static TPath DefaultLocation();

    TValues Read(const std::string& Key) const;

    /// Replaces all values of the key in one step.
    bool Write(const std::string& Key, const TValues& Values);

private:
    TPath File;
};
