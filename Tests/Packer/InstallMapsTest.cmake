# Installing renews the shipped maps, but never replaces or removes what a player has made.

file(REMOVE_RECURSE "${Folder}")
set(Sources "${Folder}/Content")
set(Packed "${Folder}/packed")
set(CMAKE_INSTALL_PREFIX "${Folder}/dist")

function(ship Text)
    foreach(Name Untouched Edited SameName)
        file(WRITE "${Sources}/Scenarios/${Name}.xml" "")
        file(WRITE "${Packed}/${Name}.mini" "${Text}")
    endforeach()
    include("${Script}")
endfunction()

function(expect Name Text)
    file(READ "${Folder}/dist/maps/${Name}.mini" Found)
    if(NOT Found STREQUAL Text)
        message(SEND_ERROR "${Name}.mini holds '${Found}' instead of '${Text}'")
    endif()
endfunction()

file(WRITE "${Folder}/dist/maps/Own.mini" mine)
file(WRITE "${Folder}/dist/maps/SameName.mini" mine)
ship(old)
file(WRITE "${Folder}/dist/maps/Edited.mini" mine)
ship(new)

expect(Untouched new)
foreach(Name Own SameName Edited)
    expect(${Name} mine)
endforeach()
