# What desktops and software centres read: the desktop entry, the AppStream metainfo and
# the icon, all under the program's reverse-DNS name. The metainfo's screenshots are
# recorded in screenshots/ by scripts/take_screenshots.sh.

set(ridavez_desktop_entry ${CMAKE_CURRENT_SOURCE_DIR}/${RIDAVEZ_APP_ID}.desktop)
set(ridavez_metainfo ${CMAKE_CURRENT_SOURCE_DIR}/${RIDAVEZ_APP_ID}.metainfo.xml)
foreach(file IN ITEMS ${ridavez_desktop_entry} ${ridavez_metainfo})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: its name must follow RIDAVEZ_APP_ID")
    endif()
endforeach()
# The tests validate them.
set_property(GLOBAL PROPERTY RIDAVEZ_DESKTOP_ENTRY ${ridavez_desktop_entry})
set_property(GLOBAL PROPERTY RIDAVEZ_METAINFO ${ridavez_metainfo})

install(FILES ${ridavez_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ridavez_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ridavez.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${RIDAVEZ_APP_ID}.svg)

# Who made what, and under which licence, where distributions look for it.
install(FILES copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ridavez)
