# The sound files, made by tools/sounds: effects and three voices, with the cue table
# that says where each sound lies. "*.crd" sounds are WAVE files under the names the
# game asks for.

find_program(RIDAVEZ_SOX sox DOC "sox, which makes the effects and shapes the speech")
if(NOT RIDAVEZ_SOX)
    message(FATAL_ERROR "sox is missing: install the Debian package sox.")
endif()

set(ridavez_sound_names 2.crd 21.crd 22.crd 23.crd sound-cues.txt)
set_property(GLOBAL PROPERTY RIDAVEZ_SOUND_NAMES ${ridavez_sound_names})
list(TRANSFORM ridavez_sound_names PREPEND ${RIDAVEZ_DATA_DIR}/ OUTPUT_VARIABLE ridavez_sound_files)

add_custom_command(
    OUTPUT ${ridavez_sound_files}
    COMMAND $<TARGET_FILE:ridavez-make-sounds> --out ${RIDAVEZ_DATA_DIR} --sox ${RIDAVEZ_SOX}
    DEPENDS ridavez-make-sounds
    COMMENT "Making the sound files"
    VERBATIM)
add_custom_target(ridavez_sounds ALL DEPENDS ${ridavez_sound_files})

install(FILES ${ridavez_sound_files} DESTINATION ${RIDAVEZ_INSTALL_DATA_DIR})
