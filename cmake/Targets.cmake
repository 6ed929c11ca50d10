# The sources of the calling folder: all of it, or only the named sub-folders.
function(brackenvow_sources result)
    set(patterns "*.cpp")
    if(ARGN)
        list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and whatever links it include the calling folder by its path below `root`, and nothing else of `root`.
# This is what enforces the layers: a folder that is not linked cannot be included.
function(brackenvow_expose_folder target root)
    file(RELATIVE_PATH folder "${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(view "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${view}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${view}")
endfunction()

# brackenvow_library(<name> [FOLDERS <sub-folder>...] [EXCLUDE <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
# A static library of the calling folder, under src/ or tests/.
function(brackenvow_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    brackenvow_sources(sources ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${BRACKENVOW_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    set(root "${PROJECT_SOURCE_DIR}/src")
    cmake_path(IS_PREFIX root "${CMAKE_CURRENT_SOURCE_DIR}" inSources)
    if(NOT inSources)
        set(root "${PROJECT_SOURCE_DIR}/tests")
    endif()
    brackenvow_expose_folder(${name} "${root}")
endfunction()

# brackenvow_program(<name> SOURCES <file>... LIBRARIES <library>...)
function(brackenvow_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${BRACKENVOW_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()

# brackenvow_tests(<label> LIBRARIES <library>... [FOLDERS <sub-folder>...] [DEPENDS <target>...])
# The program <label>-tests of the calling folder. Each test runs in a process of its own and carries the label.
function(brackenvow_tests label)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;FOLDERS;DEPENDS" ${ARGN})
    brackenvow_sources(sources ${ARG_FOLDERS})
    brackenvow_program(${label}-tests SOURCES ${sources} LIBRARIES ${ARG_LIBRARIES} test-common GTest::gmock_main)
    target_include_directories(${label}-tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DEPENDS)
        add_dependencies(${label}-tests ${ARG_DEPENDS})
    endif()
    gtest_discover_tests(${label}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label}
            ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")
endfunction()

# Adds each of the folders below `root` that has a CMakeLists.txt.
function(brackenvow_add_folders root)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/${folder}/CMakeLists.txt")
        if(present)
            add_subdirectory("${PROJECT_SOURCE_DIR}/${root}/${folder}" "${PROJECT_BINARY_DIR}/${root}/${folder}")
        endif()
    endforeach()
endfunction()
