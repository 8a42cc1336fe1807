# Draws the pictures a second time into AGAIN and checks every file is byte for byte
# what the build made in EXPECTED.
file(REMOVE_RECURSE ${AGAIN})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TOOL} --deck ${DECK} --out ${AGAIN}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the picture generator failed: ${result}")
endif()
foreach(name IN LISTS FILES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED}/${name} ${AGAIN}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs between two runs of the generator")
    endif()
endforeach()
