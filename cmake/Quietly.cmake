# cmake -DCOMMAND=<program>;<argument>... -P Quietly.cmake
# Runs the command, and shows its output only when it fails.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}${COMMAND} failed")
endif()
