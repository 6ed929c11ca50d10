set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(BRACKENVOW_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for a build without sanitizers")

# A fused multiply-add rounds differently, and health on Arm would drift from the server's.
add_compile_options(-ffp-contract=off)
add_compile_options(-fPIC -pthread -fvisibility=hidden)
add_link_options(-fuse-ld=lld-19)

# The optimisation and the debug information come from the preset, through CMAKE_BUILD_TYPE and its flags.
if(NOT CMAKE_BUILD_TYPE)
    message(WARNING "No CMAKE_BUILD_TYPE: configure with a preset (cmake --list-presets) to choose the optimisation")
endif()

if(BRACKENVOW_SANITIZERS)
    add_compile_options(-fsanitize=${BRACKENVOW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRACKENVOW_SANITIZERS})
endif()

set(BRACKENVOW_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)

# Relative paths let every checkout on the machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# libstdc++ 12's own stable_sort uses a function that it has deprecated, and clang 19 blames the caller.
list(APPEND BRACKENVOW_WARNINGS -Wno-deprecated-declarations)
