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

# What a program of this build needs in its environment, for the tests and for the content tools that the build runs:
# the thread sanitizer cannot see inside the libraries that were not built with it, and is told so.
set(BRACKENVOW_RUN_ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")

set(BRACKENVOW_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)

# Every checkout on the machine shares one cache, so no object may hold the path of the checkout that compiled it:
# paths are written relative to the build folder, and the debug information's compilation folder is the build folder's
# path in the checkout. A debugger then finds the sources from the checkout's root, and from the build folder through
# its link `build`, which leads back to the root's `build/`; the tests print the files of their failures in full.
# ccache leaves the maps' values out of its hash, which is right only while they are the same in every checkout.
file(RELATIVE_PATH sourceFromBuild "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
file(RELATIVE_PATH buildFromSource "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
if(NOT sourceFromBuild MATCHES "/$")
    string(APPEND sourceFromBuild "/")
endif()
# For the debug information the last prefix that matches wins, and for __FILE__ the longest: the build folder's is both.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=${sourceFromBuild}"
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=" "-ffile-compilation-dir=${buildFromSource}")
if(buildFromSource MATCHES "^([^/.][^/]*)/[^/]+$")
    file(CREATE_LINK .. "${PROJECT_BINARY_DIR}/${CMAKE_MATCH_1}" SYMBOLIC)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# libstdc++ 12's own stable_sort uses a function that it has deprecated, and clang 19 blames the caller.
list(APPEND BRACKENVOW_WARNINGS -Wno-deprecated-declarations)
