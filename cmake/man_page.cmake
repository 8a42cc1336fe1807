# Writes the manual page from the program's own --help text, so the two never disagree.
#   cmake -DPROGRAM=ridavez -DOUTPUT=ridavez.6 -DNAME=ridavez -DSUMMARY=... -DVERSION=...
#         -P man_page.cmake
# The help text's first line is the usage, the paragraphs before the option list describe
# the program, the indented lines are the options (name, two or more spaces, meaning; a
# deeper indent goes on with the meaning), and the paragraphs after them tell of files.

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${PROGRAM} --help
                RESULT_VARIABLE help_result OUTPUT_VARIABLE help_text)
if(NOT help_result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help ended with ${help_result}")
endif()

# roff reads a backslash as an escape and a leading dot or quote as a request.
function(roff_text text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "--seed N", "-h, --help": the option's names in bold, its value in italics, its dashes
# as minus signs.
function(roff_option text out)
    roff_text("${text}" text)
    string(REPLACE " " ";" words "${text}")
    set(formatted)
    set(first TRUE)
    foreach(word IN LISTS words)
        if(first OR word MATCHES "^-")
            string(REPLACE "-" "\\-" word "${word}")
            list(APPEND formatted "\\fB${word}\\fR")
        else()
            list(APPEND formatted "\\fI${word}\\fR")
        endif()
        set(first FALSE)
    endforeach()
    list(JOIN formatted " " text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(TOUPPER "${NAME}" title)
set(page ".TH ${title} 6 \"\" \"${NAME} ${VERSION}\" \"Games\"\n")
string(APPEND page ".SH NAME\n${NAME} \\- ${SUMMARY}\n")

string(REPLACE ";" "\\;" help_text "${help_text}")
string(REPLACE "\n" ";" help_lines "${help_text}")
set(part synopsis)
set(paragraph_open FALSE)
foreach(line IN LISTS help_lines)
    if(part STREQUAL "synopsis")
        string(REGEX REPLACE "^Usage: *" "" usage "${line}")
        roff_text("${usage}" usage)
        string(REGEX REPLACE "^([^ ]+)" "\\\\fB\\1\\\\fR" usage "${usage}")
        string(APPEND page ".SH SYNOPSIS\n${usage}\n.SH DESCRIPTION\n")
        set(part description)
    elseif(line STREQUAL "")
        set(paragraph_open FALSE)
    elseif(line MATCHES "^    +(.*)$")
        roff_text("${CMAKE_MATCH_1}" more)
        string(APPEND page "${more}\n")
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)(  +(.*))?$")
        if(NOT part STREQUAL "options")
            string(APPEND page ".SH OPTIONS\n")
            set(part options)
        endif()
        roff_option("${CMAKE_MATCH_1}" option)
        roff_text("${CMAKE_MATCH_4}" meaning)
        string(APPEND page ".TP\n${option}\n${meaning}\n")
    else()
        if(part STREQUAL "options")
            string(APPEND page ".SH FILES\n")
            set(part files)
        elseif(NOT paragraph_open AND NOT page MATCHES "\\.SH [A-Z]+\n$")
            string(APPEND page ".PP\n")
        endif()
        set(paragraph_open TRUE)
        roff_text("${line}" text)
        string(APPEND page "${text}\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "${page}")
