# cmake -DPROGRAMS=<program>;... -DARGUMENTS=<argument>;... [-DQUIET=ON] -P RunFirst.cmake
# Runs the first of PROGRAMS that exists with ARGUMENTS, and fails when it does. QUIET shows its output only then.
foreach(program IN LISTS PROGRAMS)
    if(EXISTS "${program}")
        if(QUIET)
            execute_process(COMMAND "${program}" ${ARGUMENTS} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
        else()
            execute_process(COMMAND "${program}" ${ARGUMENTS} RESULT_VARIABLE result)
        endif()
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${output}${program} failed")
        endif()
        return()
    endif()
endforeach()
message(FATAL_ERROR "None of these programs exists: ${PROGRAMS}")
