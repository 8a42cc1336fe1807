# The guided first hand's script: copied into the application folder's "lesson" folder
# and installed with the other data files.
set(ridavez_lesson_source ${CMAKE_CURRENT_SOURCE_DIR}/lesson/lesson.txt)
set(ridavez_lesson_file ${RIDAVEZ_DATA_DIR}/lesson/lesson.txt)
add_custom_command(
    OUTPUT ${ridavez_lesson_file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ridavez_lesson_source} ${ridavez_lesson_file}
    DEPENDS ${ridavez_lesson_source}
    COMMENT "Copying the Learn to Play script"
    VERBATIM)
add_custom_target(ridavez_lesson ALL DEPENDS ${ridavez_lesson_file})

install(FILES ${ridavez_lesson_source} DESTINATION ${RIDAVEZ_INSTALL_DATA_DIR}/lesson)
