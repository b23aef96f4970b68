#include "Support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace {

TPath CreateFolder()
{
    std::string Name = (std::filesystem::temp_directory_path() / "Miravel tést XXXXXX").string();
    if (!::mkdtemp(Name.data()))
        throw std::system_error(errno, std::generic_category(), Name);
    return Name;
}

} // namespace

TTemporaryFolder::TTemporaryFolder() : Path(CreateFolder()) {}

TTemporaryFolder::~TTemporaryFolder()
{
    std::error_code Ignored;
    std::filesystem::remove_all(Path, Ignored);
}
