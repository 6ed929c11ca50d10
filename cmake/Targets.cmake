# The sources of the calling folder: all of it, or only the named sub-folders.
function(brackenvow_sources result)
    set(patterns "*.cpp")
    if(ARGN)
        list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives `target` the project's warnings and the precompiled header of the sources or of the tests.
function(brackenvow_compile target)
    target_compile_options(${target} PRIVATE ${BRACKENVOW_WARNINGS})
    set(tests "${PROJECT_SOURCE_DIR}/tests")
    cmake_path(IS_PREFIX tests "${CMAKE_CURRENT_SOURCE_DIR}" isTest)
    if(isTest)
        brackenvow_use_precompiled(${target} tests)
    else()
        brackenvow_use_precompiled(${target} sources)
    endif()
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
    brackenvow_compile(${name})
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
    brackenvow_compile(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()

# brackenvow_tests(<label> LIBRARIES <library>... [FOLDERS <sub-folder>...] [DEPENDS <target>...]
#                  [GROUPS <gtest filter>=<label>,<label>... ...])
# The program <label>-tests of the calling folder. Each test runs in a process of its own and carries the label; the
# tests that a group's filter matches carry its labels too, so that `ctest -L <folder>` finds the whole-game tests that
# pass through that folder.
function(brackenvow_tests label)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;FOLDERS;DEPENDS;GROUPS" ${ARGN})
    brackenvow_sources(sources ${ARG_FOLDERS})
    brackenvow_program(${label}-tests SOURCES ${sources} LIBRARIES ${ARG_LIBRARIES} test-common GTest::gmock_main)
    target_include_directories(${label}-tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DEPENDS)
        add_dependencies(${label}-tests ${ARG_DEPENDS})
    endif()

    set(grouped "")
    set(index 0)
    foreach(group IN LISTS ARG_GROUPS)
        string(REGEX MATCH "^([^=]+)=(.+)$" matched "${group}")
        if(NOT matched)
            message(FATAL_ERROR "${label}-tests: a group is <gtest filter>=<label>,<label>..., not ${group}")
        endif()
        string(REPLACE "," ";" labels "${label},${CMAKE_MATCH_2}")
        math(EXPR index "${index} + 1")
        brackenvow_discover_tests(${label}-tests "${CMAKE_MATCH_1}" "${label}-tests-group-${index}" "${labels}")
        string(APPEND grouped ":${CMAKE_MATCH_1}")
    endforeach()
    if(grouped)
        string(SUBSTRING "${grouped}" 1 -1 grouped)
        set(grouped "-${grouped}")
    endif()
    # The rest, which is everything when there are no groups.
    brackenvow_discover_tests(${label}-tests "${grouped}" "${label}-tests-rest" "${label}")
endfunction()

# Discovers the tests of `target` that `filter` matches when CTest starts, and gives them `labels`.
function(brackenvow_discover_tests target filter list labels)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_FILTER "${filter}"
        TEST_LIST ${list} PROPERTIES ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")
    # The properties above pass through two generated scripts that would split a list of labels, so they are set by a
    # script of their own, which CTest reads after the discovery has named the tests in the list.
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${list}-labels.cmake")
    file(WRITE "${script}" "foreach(test IN LISTS ${list})\n    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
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
