#pragma once

#include "Platform/Files.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Packer {

/// A failure that names the file it comes from.
class TSourceError : public std::runtime_error {
public:
    TSourceError(const TPath& File, const std::string& Reason) : runtime_error(File.string() + ": " + Reason) {}
};

/// Does the work, and blames the file for whatever it throws.
template <typename TWork>
auto Blaming(const TPath& File, const TWork& Work)
{
    try {
        return Work();
    } catch (const std::exception& Error) {
        throw TSourceError(File, Error.what());
    }
}

/// The files of a folder that have an extension such as ".svg", sorted by name. None if there is no folder.
std::vector<TPath> ListSources(const TPath& Folder, std::string_view Extension);

std::string ReadSource(const TPath& File);
pugi::xml_document ReadXml(const TPath& File);

inline TBytes ToBytes(std::string_view Text)
{
    return {Text.begin(), Text.end()};
}

} // namespace Packer
