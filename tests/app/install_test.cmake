# Installs the build into a fresh prefix and starts the installed game there under a
# virtual X server: it must find its pictures in <prefix>/share/ridavez and draw the dealt
# table, and the help, the desktop entry, the metainfo, the icon, the manual page and the
# licence notes must stand where desktops, software centres and man look. The simulator
# is left out unless the build asks for it.
#   cmake -DBUILD=... -DPREFIX=... -DXVFB_RUN=... -P install_test.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${install_result}")
endif()

foreach(file bin/ridavez share/ridavez/menu.png share/ridavez/splash.png share/ridavez/9.crd
             share/ridavez/2.crd share/ridavez/scores.can share/ridavez/help/index.html
             share/ridavez/help/rules-options.html share/ridavez/help/card-options.html
             share/ridavez/CARDS-LICENSE.txt
             share/applications/io.github.tamberlyn.ridavez.desktop
             share/metainfo/io.github.tamberlyn.ridavez.metainfo.xml
             share/icons/hicolor/scalable/apps/io.github.tamberlyn.ridavez.svg
             share/man/man6/ridavez.6
             share/doc/ridavez/copyright)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()
if(EXISTS ${PREFIX}/bin/ridavez-sim)
    message(FATAL_ERROR "the simulator is installed without RIDAVEZ_INSTALL_SIMULATOR")
endif()

# The installed program answers without a display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${PREFIX}/bin/ridavez --version
                RESULT_VARIABLE version_result OUTPUT_VARIABLE version_text)
if(NOT version_result EQUAL 0 OR NOT version_text MATCHES "^ridavez ")
    message(FATAL_ERROR "the installed ridavez --version gave ${version_result}: ${version_text}")
endif()

# Run from somewhere else than the build tree, with a fresh per-user folder.
set(home ${PREFIX}-home)
set(shot ${PREFIX}-table.png)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
file(REMOVE ${shot})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=APPDATA XDG_DATA_HOME=${home} HOME=${home}
            ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${PREFIX}/bin/ridavez --screenshot ${shot} --seed 7
    WORKING_DIRECTORY ${home}
    RESULT_VARIABLE game_result
    TIMEOUT 150)
if(NOT game_result EQUAL 0 OR NOT EXISTS ${shot})
    message(FATAL_ERROR "the installed game ended with ${game_result} without drawing its table")
endif()
file(SIZE ${shot} shot_size)
# A table drawn without its card pictures is a few flat colours and compresses to little.
if(shot_size LESS 100000)
    message(FATAL_ERROR "the installed game's table (${shot_size} bytes) lacks its pictures")
endif()
