# The picture files, drawn by tools/pictures from a free SVG card deck and our own
# drawings. "*.crd" pictures are PNG images under the names the game asks for; "N@2x.crd"
# and "N@3x.crd" (and "menu@2x.png", "…@3x.png") are the same card sheet, sign sheet, menu
# painting, scroll or banner at two and three times the size, for screens that show one
# pixel of the picture with several device pixels.

find_file(RIDAVEZ_CARD_DECK
    NAMES bellot.svgz bellot.svg
    PATHS /usr/share/aisleriot/cards /usr/share/gnome-games-common/cards
    NO_DEFAULT_PATH
    DOC "SVG card deck the card faces are rendered from (Debian package gnome-cards-data)")
if(NOT RIDAVEZ_CARD_DECK)
    message(FATAL_ERROR
        "No SVG card deck found: install the Debian package gnome-cards-data "
        "or set RIDAVEZ_CARD_DECK to a deck laid out as 13 x 5 cards.")
endif()

set(ridavez_picture_names
    64.crd 8.crd 1.crd 12.crd 16.crd
    64@2x.crd 8@2x.crd 1@2x.crd 12@2x.crd 16@2x.crd
    64@3x.crd 8@3x.crd 1@3x.crd 12@3x.crd 16@3x.crd
    5.crd 5@2x.crd 5@3x.crd
    43.crd 43@2x.crd 43@3x.crd
    9.crd 9@2x.crd 9@3x.crd
    7.crd
    menu.png menu@2x.png menu@3x.png
    splash.png
    scroll-top.png scroll-middle.png scroll-bottom.png
    scroll-top@2x.png scroll-middle@2x.png scroll-bottom@2x.png
    scroll-top@3x.png scroll-middle@3x.png scroll-bottom@3x.png
    score-card.png
    first-meld.png first-meld@2x.png first-meld@3x.png
    saved-hands.png
)
# The tests check every one of them.
set_property(GLOBAL PROPERTY RIDAVEZ_PICTURE_NAMES ${ridavez_picture_names})
list(TRANSFORM ridavez_picture_names PREPEND ${RIDAVEZ_DATA_DIR}/ OUTPUT_VARIABLE ridavez_picture_files)

add_custom_command(
    OUTPUT ${ridavez_picture_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:ridavez-make-pictures> --deck ${RIDAVEZ_CARD_DECK} --out ${RIDAVEZ_DATA_DIR}
    DEPENDS ridavez-make-pictures ${RIDAVEZ_CARD_DECK}
    COMMENT "Drawing the picture files"
    VERBATIM)
add_custom_target(ridavez_pictures ALL DEPENDS ${ridavez_picture_files})

install(FILES ${ridavez_picture_files} CARDS-LICENSE.txt DESTINATION ${RIDAVEZ_INSTALL_DATA_DIR})
