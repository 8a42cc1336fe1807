# The Expert chosen seat by seat: naming both seats of a partnership plays as naming the
# partnership does, and one seat alone plays apart from its partner, the other seat of the
# partnership keeping the style it was given.
function(play name)
    execute_process(
        COMMAND "${SIM}" --tournament --players 4 --hands 3 --seed ${SEED} --expert-ms 2 ${ARGN}
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} ended with ${result}:\n${output}${errors}")
    endif()
    string(REGEX MATCH "expert decisions: [0-9]+" decisions "${errors}")
    set(${name} "${output}" PARENT_SCOPE)
    set(${name}_decisions "${decisions}" PARENT_SCOPE)
endfunction()

play(by_team --styles expert,2)
play(by_seat --seat-styles expert,2,expert,2)
if(NOT by_team STREQUAL by_seat)
    message(FATAL_ERROR "both seats named played unlike the partnership:\n${by_team}\n---\n${by_seat}")
endif()
play(cowboys --styles 2,2)
play(seat_two --seat-styles 2,expert,2,2)
play(seat_four --seat-styles 2,2,2,expert)
if(NOT seat_two_decisions OR NOT seat_four_decisions)
    message(FATAL_ERROR "a seat given to the Expert took no decision of the Expert's")
endif()
if(seat_two STREQUAL cowboys OR seat_four STREQUAL cowboys OR seat_two STREQUAL seat_four)
    message(FATAL_ERROR "the Expert's seat made no difference:\n${seat_two}\n---\n${seat_four}")
endif()
string(REGEX MATCH "deals: [0-9a-f]+" print_two "${seat_two}")
string(REGEX MATCH "deals: [0-9a-f]+" print_four "${seat_four}")
if(NOT print_two OR NOT print_two STREQUAL print_four)
    message(FATAL_ERROR "the two runs dealt different hands: ${print_two} and ${print_four}")
endif()
