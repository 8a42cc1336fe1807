# Runs the simulator twice with the same seed and options and the same player's data folder,
# and fails unless the two summaries on standard output match byte for byte and the
# player's folder is still empty: a run neither reads nor writes the player's files.
set(folder "${WORK_DIR}/same-output-player")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
set(ENV{APPDATA} "${folder}")
foreach(run 1 2)
    execute_process(
        COMMAND "${SIM}" --hands ${HANDS} --seed ${SEED} --random-options --human ${PILOT}
        OUTPUT_VARIABLE output_${run}
        ERROR_VARIABLE errors_${run}
        RESULT_VARIABLE result_${run})
    if(NOT result_${run} EQUAL 0)
        message(FATAL_ERROR "run ${run} ended with ${result_${run}}:\n${output_${run}}${errors_${run}}")
    endif()
endforeach()
if(NOT output_1 STREQUAL output_2)
    message(FATAL_ERROR "the same seed gave two summaries:\n${output_1}\n---\n${output_2}")
endif()
file(GLOB_RECURSE written "${folder}/*")
if(written)
    message(FATAL_ERROR "the simulator wrote into the player's data folder: ${written}")
endif()
