# The `portraits` target: the preset's image tool's pictures of the creatures that an account starts with, which the
# stand-in serves. They are drawn anew when their sources or the tool change.
add_custom_target(portraits ALL)

# brackenvow_portraits(<table> [<member>]): of each creature row in the table, or in that member of it.
function(brackenvow_portraits table)
    set(path "${PROJECT_SOURCE_DIR}/content/tables/${table}.json")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" json)
    file(GLOB_RECURSE models CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/art/creatures/*")
    string(JSON count LENGTH "${json}" ${ARGN})
    math(EXPR last "${count} - 1")

    foreach(index RANGE ${last})
        foreach(field Id Type Parts)
            string(JSON ${field} GET "${json}" ${ARGN} ${index} ${field})
        endforeach()
        set(input "${PROJECT_BINARY_DIR}/portraits/${Id}.json")
        set(output "${BRACKENVOW_CONTENT_DIR}/portraits/${Id}.png")
        file(CONFIGURE OUTPUT "${input}" CONTENT "{ \"Type\": \"${Type}\", \"NftMetadata\": ${Parts} }\n" @ONLY)
        add_custom_command(OUTPUT "${output}" DEPENDS brackenvow-image "${input}" ${models}
            COMMENT "Drawing the portrait of ${Id}"
            COMMAND ${CMAKE_COMMAND} -E env "${BRACKENVOW_RUN_ENVIRONMENT}"
                ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:brackenvow-image>;-input;${input};-output;${output}"
                -P "${PROJECT_SOURCE_DIR}/cmake/Quietly.cmake" VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    add_custom_target(portraits-${table} DEPENDS ${outputs})
    add_dependencies(portraits-${table} brackenvow-image)
    add_dependencies(portraits portraits-${table})
endfunction()

brackenvow_portraits(starters)
brackenvow_portraits(tutorial PlayerCreatures)
