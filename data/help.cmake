# The program's help: our own HTML pages, copied into the application folder's "help"
# folder and installed with the other data files.
file(GLOB ridavez_help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html
     ${CMAKE_CURRENT_SOURCE_DIR}/help/*.css ${CMAKE_CURRENT_SOURCE_DIR}/help/*.png)
set(ridavez_help_files)
foreach(source IN LISTS ridavez_help_sources)
    get_filename_component(name ${source} NAME)
    set(target_file ${RIDAVEZ_DATA_DIR}/help/${name})
    add_custom_command(
        OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
        DEPENDS ${source}
        COMMENT "Copying help page ${name}"
        VERBATIM)
    list(APPEND ridavez_help_files ${target_file})
endforeach()
add_custom_target(ridavez_help ALL DEPENDS ${ridavez_help_files})

install(FILES ${ridavez_help_sources} DESTINATION ${RIDAVEZ_INSTALL_DATA_DIR}/help)
