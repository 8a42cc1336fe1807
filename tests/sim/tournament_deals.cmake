# Plays the same hands of a tournament twice with the partnerships' styles swapped and fails
# unless both runs dealt the same cards (their "deals:" fingerprints match) and broke no rule.
foreach(styles "0,2" "2,0")
    execute_process(
        COMMAND "${SIM}" --tournament --players 4 --hands 6 --seed ${SEED} --styles ${styles}
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "--styles ${styles} ended with ${result}:\n${output}${errors}")
    endif()
    string(REGEX MATCH "deals: [0-9a-f]+" print "${output}")
    if(NOT print)
        message(FATAL_ERROR "no deal fingerprint in:\n${output}")
    endif()
    list(APPEND prints "${print}")
endforeach()
list(GET prints 0 first)
list(GET prints 1 second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the swapped runs dealt different hands: ${first} and ${second}")
endif()
