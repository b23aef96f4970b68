#pragma once

#include "Base/Bytes.h"
#include "Shared/Text/TextFormat.h"

#include <functional>
#include <vector>

class TArchiveAccess;

struct TMessageItem {
    std::string Key;
    std::string Text;
};

/// A table of texts by key, read from files in which "[Key]" lines head each text.
class TGameMessages {
public:
    /// Adds the texts of an archive link or of a file of the program folder.
    bool LoadFromPath(TArchiveAccess& Access, std::string_view Path);
    void LoadFromBytes(TByteView Bytes);

    /// Keys ignore case; an unknown one gives "[Missing Text]".
    std::string GetText(std::string_view Key) const;

    /// The text with its placeholders filled (see FormatChecked), or as it stands if they are wrong.
    template <typename... TArguments>
    std::string Format(std::string_view Key, const TArguments&... Arguments) const
    {
        return FormatList(Key, {TFormatArgument(Arguments)...});
    }

    /// Sorted by key.
    const std::vector<TMessageItem>& GetItems() const { return Items; }

    /// Told of every unknown key and every text with wrong placeholders.
    std::function<void(std::string_view Key)> OnFault;

private:
    std::string FormatList(std::string_view Key, std::initializer_list<TFormatArgument> Arguments) const;
    void ReportFault(std::string_view Key) const;

    std::vector<TMessageItem> Items;
};
