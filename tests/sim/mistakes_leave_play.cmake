# Counting the mistakes watches the games and changes none of them: the same run with and
# without --mistakes gives the same summary but for the counts' own lines.
foreach(run plain counted)
    set(extra "")
    if(run STREQUAL "counted")
        set(extra --mistakes)
    endif()
    execute_process(
        COMMAND "${SIM}" --tournament --players ${PLAYERS} --hands 20 --seed ${SEED} ${extra}
        OUTPUT_VARIABLE output_${run}
        ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${run} run ended with ${result}:\n${output_${run}}${errors}")
    endif()
endforeach()
string(FIND "${output_counted}" "mistakes per 1000 hands" at)
if(at EQUAL -1)
    message(FATAL_ERROR "no counts of mistakes in:\n${output_counted}")
endif()
string(REGEX REPLACE "mistakes per 1000 hands[^\n]*\n(  [^\n]*\n)*" "" stripped
                     "${output_counted}")
if(NOT stripped STREQUAL output_plain)
    message(FATAL_ERROR "counting the mistakes changed the games:\n${output_plain}\n---\n${output_counted}")
endif()
