# Makes the sound files a second time into AGAIN and checks every file is byte for byte
# what the build made in EXPECTED. The second run has a home folder of its own, as a
# newcomer's first build has: the sound server's client then sets up its runtime folder
# afresh, which once changed the speech.
file(REMOVE_RECURSE ${AGAIN})
file(MAKE_DIRECTORY ${AGAIN}/home)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME --unset=XDG_RUNTIME_DIR
            --unset=PULSE_RUNTIME_PATH HOME=${AGAIN}/home
            ${TOOL} --out ${AGAIN} --sox ${SOX}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the sound generator failed: ${result}")
endif()
foreach(name IN LISTS FILES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED}/${name} ${AGAIN}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs between two runs of the generator")
    endif()
endforeach()
file(REMOVE_RECURSE ${AGAIN})
