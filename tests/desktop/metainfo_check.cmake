# The metainfo's first release is the version being built, and every screenshot it names
# is recorded in data/screenshots as a PNG of the width and height it gives.
#   cmake -DMETAINFO=... -DVERSION=... -DSCREENSHOTS=... -P metainfo_check.cmake

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
    message(FATAL_ERROR "the metainfo lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project's "
                        "version ${VERSION}: add the release to the metainfo")
endif()

string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${metainfo}")
if(NOT images)
    message(FATAL_ERROR "the metainfo shows no screenshot")
endif()
foreach(image IN LISTS images)
    if(NOT image MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/data/screenshots/([^<]+)<")
        message(FATAL_ERROR "screenshot without its size or not in data/screenshots: ${image}")
    endif()
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    set(file ${SCREENSHOTS}/${CMAKE_MATCH_3})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is not recorded: scripts/take_screenshots.sh makes it")
    endif()
    # A PNG's header chunk holds the width and height as big-endian 32-bit numbers.
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width_hex)
    string(SUBSTRING ${header} 8 8 height_hex)
    math(EXPR png_width "0x${width_hex}")
    math(EXPR png_height "0x${height_hex}")
    if(NOT png_width EQUAL width OR NOT png_height EQUAL height)
        message(FATAL_ERROR "${file} is ${png_width} x ${png_height}, the metainfo says ${width} x ${height}")
    endif()
endforeach()
