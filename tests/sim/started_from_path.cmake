# Runs the simulator as a player does once it is installed: by its name alone, found on
# PATH, from a folder of the player's that happens to hold a "data" folder. The simulator
# must find its installed files from its own real path: no false word of a corrupt set-up
# file, and nothing written where it was started. It answers --help and --version too.
set(folder "${WORK_DIR}/started-from-path")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}/data")
get_filename_component(sim_dir "${SIM}" DIRECTORY)
get_filename_component(sim_name "${SIM}" NAME)
set(ENV{PATH} "${sim_dir}:$ENV{PATH}")
execute_process(
    COMMAND "${sim_name}" --hands 1 --seed=5
    WORKING_DIRECTORY "${folder}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the run ended with ${result}:\n${output}${errors}")
endif()
if(errors MATCHES "corruption")
    message(FATAL_ERROR "the simulator did not find its installed set-up file:\n${errors}")
endif()
file(GLOB_RECURSE written "${folder}/*")
if(written)
    message(FATAL_ERROR "the simulator wrote where it was started: ${written}")
endif()

execute_process(COMMAND "${sim_name}" --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version STREQUAL "ridavez-sim ${VERSION}\n")
    message(FATAL_ERROR "--version gave ${result}: ${version}")
endif()
execute_process(COMMAND "${sim_name}" --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
foreach(option --hands --seed --trace --players --dealt --pile-counts)
    string(REGEX MATCH "\n  ${option}[^\n]*\\(default [^)]+\\)" described "${help}")
    if(NOT result EQUAL 0 OR NOT described)
        message(FATAL_ERROR "--help does not give ${option} with its default:\n${help}")
    endif()
endforeach()
