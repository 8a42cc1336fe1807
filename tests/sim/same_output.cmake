# Runs the simulator twice with the same seed and options, each run in a fresh data folder,
# and fails unless the two summaries on standard output match byte for byte.
foreach(run 1 2)
    set(folder "${WORK_DIR}/same-output-${run}")
    file(REMOVE_RECURSE "${folder}")
    set(ENV{APPDATA} "${folder}")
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
