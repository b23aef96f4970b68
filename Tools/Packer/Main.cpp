#include "Packer/Pack.h"

#include <cstdlib>
#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
    if (ArgumentCount != 3) {
        std::cerr << "Usage: Packer PROJECT-FOLDER OUTPUT-FOLDER\n";
        return EXIT_FAILURE;
    }

    const TPath Project = Arguments[1];
    const char* CacheFolder = std::getenv("MIRAVEL_CONTENT_CACHE");
    try {
        Packer::Pack(Packer::AllJobKinds(),
                     {Project, Arguments[2], CacheFolder ? TPath(CacheFolder) : Project / "build/content-cache"});
    } catch (const std::exception& Error) {
        std::cerr << Error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
