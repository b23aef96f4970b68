#include "Support/GraphicsDrivers.h"

#include <dlfcn.h>
#include <link.h>
#include <string_view>

void KeepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* Info, std::size_t, void*) {
            if (std::string_view(Info->dlpi_name).ends_with("_dri.so"))
                dlopen(Info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
