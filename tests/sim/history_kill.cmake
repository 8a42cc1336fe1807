# Kills the simulator (SIGKILL, by execute_process's timeout) at moments spread over its
# run while it adds hands to a statistics file, and checks after every kill that the file
# still reads back and that the whole records it held before the run are untouched (a
# record cut short by the kill is left out, and the next run writes over it).
set(file "${WORK_DIR}/history-kill.jsonl")
file(REMOVE "${file}")
execute_process(COMMAND "${SIM}" --hands 60 --seed 3 --players 2 --history "${file}"
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the first run ended with ${result}")
endif()
foreach(tenths 3 7 11 14 18 23 29 35)
    execute_process(COMMAND "${TOTALS}" "${file}" OUTPUT_VARIABLE totals)
    string(REGEX MATCH "whole lines: ([0-9]+)" found "${totals}")
    set(before_size ${CMAKE_MATCH_1})
    file(READ "${file}" before LIMIT ${before_size} HEX)
    math(EXPR seconds_whole "${tenths} / 10")
    math(EXPR seconds_part "${tenths} % 10")
    execute_process(COMMAND "${SIM}" --hands 100000 --seed ${tenths} --players 2
                            --history "${file}"
                    TIMEOUT ${seconds_whole}.${seconds_part} OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND "${TOTALS}" "${file}" OUTPUT_QUIET RESULT_VARIABLE sound)
    if(NOT sound EQUAL 0)
        message(FATAL_ERROR "killed after ${seconds_whole}.${seconds_part} s, the statistics "
                            "file no longer reads back")
    endif()
    file(READ "${file}" after LIMIT ${before_size} HEX)
    if(NOT after STREQUAL before)
        message(FATAL_ERROR "killed after ${seconds_whole}.${seconds_part} s, the records "
                            "written before the run changed")
    endif()
endforeach()
file(GLOB leftovers "${WORK_DIR}/.history-kill.jsonl.*")
file(REMOVE "${file}" ${leftovers})
