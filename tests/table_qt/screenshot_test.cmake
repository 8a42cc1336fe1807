# Runs the game under a virtual X server at one screen size and number of players, has it
# write the dealt table to a PNG, and checks the picture.
#   cmake -DGAME=... -DCHECK=... -DXVFB_RUN=... -DWIDTH=... -DHEIGHT=... -DPLAYERS=...
#         -DOUT=folder -P screenshot_test.cmake

set(shot ${OUT}/table-${WIDTH}x${HEIGHT}-${PLAYERS}p.png)
set(home ${OUT}/home-${WIDTH}x${HEIGHT}-${PLAYERS}p)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
file(REMOVE ${shot})

# A fresh per-user folder, so the player's own settings never change the picture.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=APPDATA XDG_DATA_HOME=${home} HOME=${home}
            ${XVFB_RUN} -a -s "-screen 0 ${WIDTH}x${HEIGHT}x24"
            ${GAME} --screenshot ${shot} --players ${PLAYERS} --seed 7
    RESULT_VARIABLE game_result
    TIMEOUT 150)
if(NOT game_result EQUAL 0)
    message(FATAL_ERROR "the game ended with ${game_result} instead of writing ${shot}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CHECK} ${shot} ${WIDTH} ${HEIGHT} ${PLAYERS}
    RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
    message(FATAL_ERROR "the screenshot ${shot} does not show the table as laid out")
endif()
