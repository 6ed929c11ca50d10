# Precompiled headers of the libraries that nearly every file includes. CMake's own would name the build folder, and
# ccache could then share nothing between checkouts; these are made of system files alone and come out the same in all.

function(brackenvow_precompile name)
    # The header must be made with the flags of the files that use it, the preset's optimisation among them.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options COMPILE_OPTIONS)
    list(TRANSFORM ARGN PREPEND "--include=" OUTPUT_VARIABLE headers)
    set(output "${PROJECT_BINARY_DIR}/${name}.pch")
    add_custom_command(OUTPUT "${output}" DEPENDS "${CMAKE_CXX_COMPILER}" DEPFILE "${output}.d"
        COMMENT "Precompiling the headers of the ${name}"
        COMMAND "${CMAKE_CXX_COMPILER}" -std=c++20 ${flags} ${options} -DFMT_SHARED -DGTEST_HAS_PTHREAD=1 -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -ffile-compilation-dir=. -isystem /usr/src/googletest/googletest/include
            -isystem /usr/src/googletest/googlemock/include ${headers} -MD -MF "${output}.d" -MT "${output}"
            -x c++-header /usr/include/stdc-predef.h -o "${output}"
        WORKING_DIRECTORY /)
    add_custom_target(${name}-pch DEPENDS "${output}")
endfunction()

function(brackenvow_use_precompiled target name)
    if(TARGET ${name}-pch)
        set(header "${PROJECT_BINARY_DIR}/${name}.pch")
        get_target_property(sources ${target} SOURCES)
        add_dependencies(${target} ${name}-pch)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${header}\"")
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS "${header}")
    endif()
endfunction()

# The Arm build goes without, and so proves that the rules include what they use.
if(NOT CMAKE_CROSSCOMPILING)
    set(common algorithm array atomic charconv chrono cmath condition_variable coroutine deque filesystem fstream
        functional future map memory mutex optional ranges set span string thread unordered_map variant vector
        boost/describe.hpp fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
    brackenvow_precompile(sources ${common})
    brackenvow_precompile(tests ${common} gmock/gmock.h)
endif()
