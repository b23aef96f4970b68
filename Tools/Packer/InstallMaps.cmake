# Installs the shipped scenarios and loose maps from ${Packed}, where each is named after a file below ${Sources}.
# A shipped file that the player has since saved from an editor is theirs, and is left as it is.

set(Target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/maps")
set(Receipts "${Target}/.shipped")

function(install_map Name)
    if(EXISTS "${Target}/${Name}")
        file(MD5 "${Target}/${Name}" Present)
        set(Shipped "")
        if(EXISTS "${Receipts}/${Name}.md5")
            file(READ "${Receipts}/${Name}.md5" Shipped)
        endif()
        if(NOT Present STREQUAL Shipped)
            message(NOTICE "Keeping your own maps/${Name}; remove it to get the shipped one.")
            return()
        endif()
    endif()

    file(MD5 "${Packed}/${Name}" Digest)
    file(WRITE "${Receipts}/${Name}.md5" "${Digest}")
    file(COPY_FILE "${Packed}/${Name}" "${Target}/${Name}" ONLY_IF_DIFFERENT)
endfunction()

function(install_maps_of SourceFolder Extension)
    file(GLOB Files "${Sources}/${SourceFolder}/*.xml")
    foreach(File IN LISTS Files)
        cmake_path(GET File STEM Stem)
        if(EXISTS "${Packed}/${Stem}${Extension}")
            install_map("${Stem}${Extension}")
        endif()
    endforeach()
endfunction()

install_maps_of(Scenarios .mini)
install_maps_of(Maps .map)
