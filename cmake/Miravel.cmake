# The few kinds of target this project has. Each takes the .cpp files of its folder, unless
# SOURCES names them; RECURSE adds those of the subfolders. LINKS lists the libraries whose
# headers the target's own headers include, USES those that only its sources need.
# WIDGETS says that most of the sources include Qt's widgets.

# Adds every folder below the given ones that has a CMakeLists.txt.
function(miravel_add_folders)
    foreach(Root ${ARGN})
        file(GLOB_RECURSE Lists CONFIGURE_DEPENDS ${Root}/CMakeLists.txt)
        foreach(List ${Lists})
            cmake_path(GET List PARENT_PATH Folder)
            add_subdirectory(${Folder})
        endforeach()
    endforeach()
endfunction()

macro(miravel_parse_target)
    cmake_parse_arguments(Arg "RECURSE;WIDGETS;DISPLAY;CONTENT;THREADS;RELEASE_ONLY" "" "SOURCES;LINKS;USES;NEEDS;SUITES" ${ARGN})
    if(NOT Arg_SOURCES AND Arg_RECURSE)
        file(GLOB_RECURSE Arg_SOURCES CONFIGURE_DEPENDS *.cpp)
    elseif(NOT Arg_SOURCES)
        file(GLOB Arg_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
endmacro()

macro(miravel_choose_headers Target)
    file(RELATIVE_PATH Folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(Arg_WIDGETS)
        miravel_use_headers(${Target} WidgetHeaders)
    elseif(Folder MATCHES "^Tests")
        miravel_use_headers(${Target} TestHeaders)
    else()
        miravel_use_headers(${Target} StandardHeaders)
    endif()
endmacro()

# miravel_library(Name [RECURSE] [SOURCES ...] [LINKS ...] [USES ...])
# A Main.cpp is left out: it belongs to the program of the same folder.
function(miravel_library Name)
    miravel_parse_target(${ARGN})
    list(FILTER Arg_SOURCES EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${Name} STATIC ${Arg_SOURCES})
    target_link_libraries(${Name} PUBLIC ${Arg_LINKS} PRIVATE ${Arg_USES})
    miravel_choose_headers(${Name})
endfunction()

# miravel_tool(Name [RECURSE] [SOURCES ...] [LINKS ...]): a program for developers.
function(miravel_tool Name)
    miravel_parse_target(${ARGN})
    add_executable(${Name} ${Arg_SOURCES})
    target_link_libraries(${Name} PRIVATE ${Arg_LINKS})
    miravel_choose_headers(${Name})
endfunction()

# miravel_program(Name LINKS ...): a program that players get, made of its folder's Main.cpp.
add_custom_target(Programs)
function(miravel_program Name)
    miravel_tool(${Name} SOURCES Main.cpp ${ARGN})
    add_dependencies(Programs ${Name})
    install(TARGETS ${Name} RUNTIME DESTINATION .)
endfunction()

# miravel_tests(Name [RECURSE] [SOURCES ...] [LINKS ...] [NEEDS programs...] [SUITES ...]
#               [CONTENT] [DISPLAY] [THREADS] [RELEASE_ONLY])
#   SUITES        each of these test suites runs by itself, beside the rest of the program's tests
#   CONTENT       reads the packed game data
#   DISPLAY       runs under a virtual X server instead of on Qt's offscreen platform
#   THREADS       is also run under the thread sanitizer
#   RELEASE_ONLY  is left out of the builds with sanitizers
add_custom_target(ThreadTests)
function(miravel_tests Name)
    miravel_parse_target(${ARGN})
    if(Arg_RELEASE_ONLY AND MIRAVEL_SANITIZERS)
        return()
    endif()
    miravel_tool(${Name} SOURCES ${Arg_SOURCES} LINKS ${Arg_LINKS} TestSupport GTest::gmock_main)
    if(Arg_CONTENT)
        list(APPEND Arg_NEEDS Content)
    endif()
    if(Arg_NEEDS)
        add_dependencies(${Name} ${Arg_NEEDS})
    endif()
    if(Arg_THREADS)
        add_dependencies(ThreadTests ${Name})
    endif()
    set(Rest -)
    foreach(Suite ${Arg_SUITES})
        miravel_add_test(${Name}.${Suite} ${Name} ${Suite}.*)
        string(APPEND Rest ${Suite}.*:)
    endforeach()
    miravel_add_test(${Name} ${Name} ${Rest})
endfunction()

# One entry for ctest, with the options of the miravel_tests that asks for it.
function(miravel_add_test Entry Program Filter)
    set(Command $<TARGET_FILE:${Program}> --gtest_filter=${Filter})
    if(Arg_DISPLAY)
        add_test(NAME ${Entry} COMMAND ${PROJECT_SOURCE_DIR}/Tools/with-display ${Command})
    else()
        add_test(NAME ${Entry} COMMAND ${Command})
        set_property(TEST ${Entry} APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    set_property(TEST ${Entry} PROPERTY TIMEOUT 900)
    if(Arg_THREADS)
        set_property(TEST ${Entry} PROPERTY LABELS threads)
    endif()
endfunction()

# miravel_benchmarks(File.cpp [LINKS ...]): adds a file to the one benchmark program.
function(miravel_benchmarks File)
    cmake_parse_arguments(Arg "" "" "LINKS" ${ARGN})
    cmake_path(GET File STEM Name)
    add_library(${Name} OBJECT ${File})
    target_link_libraries(${Name} PUBLIC ${Arg_LINKS} benchmark::benchmark)
    miravel_use_headers(${Name} StandardHeaders)
    if(NOT TARGET Benchmarks)
        add_executable(Benchmarks)
        target_link_libraries(Benchmarks PRIVATE benchmark::benchmark_main)
    endif()
    target_link_libraries(Benchmarks PRIVATE ${Name})
endfunction()
