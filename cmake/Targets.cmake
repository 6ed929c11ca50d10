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
#                  [GROUPS <pattern>=<label>,<label>... ...])
# The program <label>-tests of the calling folder. Each test runs in a process of its own and carries the label. A test
# whose Suite.Name the first of the groups' patterns matches carries that group's labels too, so that
# `ctest -L <folder>` finds the whole-game tests that pass through that folder. A pattern is written as a gtest
# filter: `*` and `?` are wildcards, and `:` separates alternatives.
function(brackenvow_tests label)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;FOLDERS;DEPENDS;GROUPS" ${ARGN})
    brackenvow_sources(sources ${ARG_FOLDERS})
    set(target ${label}-tests)
    brackenvow_program(${target} SOURCES ${sources} LIBRARIES ${ARG_LIBRARIES} test-common)
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DEPENDS)
        add_dependencies(${target} ${ARG_DEPENDS})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_LIST ${target}
        PROPERTIES LABELS ${label}
            ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")
    if(NOT ARG_GROUPS)
        return()
    endif()

    # The discovery's own properties pass through two generated scripts that would split a list of labels, so the
    # groups' labels are set by a script of their own, which CTest reads once the discovery has listed the tests.
    set(script "foreach(test IN LISTS ${target})\n")
    set(keyword if)
    foreach(group IN LISTS ARG_GROUPS)
        if(NOT group MATCHES "^([^=]+)=(.+)$")
            message(FATAL_ERROR "${target}: a group is <pattern>=<label>,<label>..., not ${group}")
        endif()
        string(REPLACE "," ";" labels "${label},${CMAKE_MATCH_2}")
        set(pattern "${CMAKE_MATCH_1}")
        foreach(special "\\" . + [ ] ( ) ^ $ |)
            string(REPLACE "${special}" "\\${special}" pattern "${pattern}")
        endforeach()
        string(REPLACE "*" ".*" pattern "${pattern}")
        string(REPLACE "?" "." pattern "${pattern}")
        string(REPLACE ":" "|" pattern "${pattern}")
        string(REPLACE "\\" "\\\\" pattern "${pattern}")
        string(APPEND script "    ${keyword}(test MATCHES \"^(${pattern})$\")\n"
            "        set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n")
        set(keyword elseif)
    endforeach()
    string(APPEND script "    endif()\nendforeach()\n")
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}-labels.cmake")
    file(WRITE "${file}" "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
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
