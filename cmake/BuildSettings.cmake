# Values a publisher may want to change: cmake -DMIRAVEL_HOME_PAGE=...
# They reach the code through "Base/BuildSettings.h".

set(MIRAVEL_HOME_PAGE "https://www.miravel.example" CACHE STRING "Address that the main menu opens")
set(MIRAVEL_SUPPORT_ADDRESS "support@miravel.example" CACHE STRING "E-mail address shown to players")

set(MIRAVEL_ARCHIVE_KEY_TABLE_A "0x6D1F42A7, 0xC3905BE8, 0x1B7AD06C, 0x94E2378F" CACHE STRING
    "First of the two tables of four words whose exclusive or is the archive key")
set(MIRAVEL_ARCHIVE_KEY_TABLE_B "0x2A8C71D3, 0x5E46F019, 0xB9D3284E, 0x07F1AC65" CACHE STRING
    "Second of the two tables of four words whose exclusive or is the archive key")

# Changing either of these makes every existing saved game unreadable.
set(MIRAVEL_SAVE_KEY "0x8B3E19C4, 0x47D2A65F, 0xE10C7B92, 0x35A9F4D8" CACHE STRING
    "Cipher key of saved games, four words")
set(MIRAVEL_SAVE_INIT_VECTOR "0x7C51E3A9, 0xD2086F4B" CACHE STRING
    "Initial chaining value of saved games, two words")

configure_file(Source/Base/BuildSettings.h.in Generated/Base/BuildSettings.h @ONLY)
