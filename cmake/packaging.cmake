# A Debian package of the installed game: `cpack -G DEB` in the build folder (after the
# build) writes ridavez_<version>_<architecture>.deb. scripts/check_package.sh builds it,
# unpacks it into a clean folder and starts the game from there.

set(CPACK_PACKAGE_NAME ridavez)
set(CPACK_PACKAGE_VENDOR "Tamberlyn Software")
set(CPACK_PACKAGE_CONTACT "Tamberlyn Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Ridavez is a rummy card game for two to six players in two partnerships, played\n"
    "against and with computer seats: two packs and four jokers, wild deuces, red threes\n"
    "as bonus cards, black threes as stop cards, a discard pile that freezes, first-meld\n"
    "counts that rise with the score, and ridavezs of seven or more cards.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tamberlyn/ridavez)
# The libraries the program links come from dpkg-shlibdeps; the plug-ins Qt loads at run
# time do not show in the links, so they are named here: the X11 window (libqt6gui6, a
# linked library already) and the SVG icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")

include(CPack)
