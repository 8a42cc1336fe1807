# Plays two runs of the simulator into one statistics file: after each, the records that
# run added must add up to exactly the run's own summary, and the second run must leave
# every byte of the first run's records as it was.
set(file "${WORK_DIR}/history-check.jsonl")
file(REMOVE "${file}")
function(play_and_compare run from)
    execute_process(
        COMMAND "${SIM}" --hands ${HANDS} --seed ${SEED} --players 2 --history "${file}"
        OUTPUT_VARIABLE summary RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} ended with ${result}:\n${summary}")
    endif()
    execute_process(COMMAND "${TOTALS}" "${file}" ${from}
                    OUTPUT_VARIABLE totals RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} left a statistics file that does not read back")
    endif()
    foreach(line "hands" "points" "games won")
        string(REGEX MATCH "\n${line}: [^\n]*" expected "\n${summary}")
        string(REGEX MATCH "\n${line}: [^\n]*" found "\n${totals}")
        if(NOT expected STREQUAL found OR expected STREQUAL "")
            message(FATAL_ERROR "run ${run}: the summary says \"${expected}\", the statistics "
                                "file \"${found}\"")
        endif()
    endforeach()
    string(REGEX MATCH "games won: partnership 0 ([0-9]+), partnership 1 ([0-9]+)" won "${totals}")
    math(EXPR games "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
    message(STATUS "run ${run}: ${games} games")
    if(games LESS ${MIN_GAMES})
        message(FATAL_ERROR "run ${run} finished only ${games} games")
    endif()
endfunction()

play_and_compare(1 "")
file(READ "${file}" first_run HEX)
file(SIZE "${file}" first_size)
play_and_compare(2 ${first_size})
file(READ "${file}" both_runs LIMIT ${first_size} HEX)
if(NOT both_runs STREQUAL first_run)
    message(FATAL_ERROR "the second run changed the first run's records")
endif()
file(REMOVE "${file}")
