set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Some of the libraries ask for these, and a precompiled header only fits if everything has them.
add_compile_options(-fPIC -pthread)

# A build's bin/ is a program folder: the programs with their data beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Without contraction a seed plays the same game on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -ffp-contract=off -fno-math-errno -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside the standard library's strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-array-bounds)
endif()

set(MIRAVEL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(MIRAVEL_SANITIZERS)
    add_compile_options(-fsanitize=${MIRAVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MIRAVEL_SANITIZERS})
endif()

# Paths are hashed relative to the checkout, so that a second clone or work tree reuses what the first compiled.
find_program(MIRAVEL_CCACHE ccache)
if(MIRAVEL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${MIRAVEL_CCACHE})
endif()

find_program(MIRAVEL_MOLD mold)
if(MIRAVEL_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The sanitizer builds compile each target as one unit, which takes a third of the time. So two files of one
# library cannot use the same name for different things, even in unnamed namespaces.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
endif()
