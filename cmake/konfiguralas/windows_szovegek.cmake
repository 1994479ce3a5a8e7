# The Windows zip's texts. Included by CMakeLists.txt for a Windows build. Windows users unpack a
# zip and find README, licence, history and notices beside the bin folder, as text files with
# CR LF line ends, which every Notepad shows as lines.
set(szovegek README.md LICENSE CHANGELOG.md)
set(nevek README.txt LICENSE.txt CHANGELOG.txt)
list(TRANSFORM szovegek PREPEND "${PROJECT_SOURCE_DIR}/")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${szovegek}
    "${PROJECT_SOURCE_DIR}/README.hu.md")
if(LAPERTEK_KOZLEMENYEK_FAJL)
    list(APPEND szovegek "${LAPERTEK_KOZLEMENYEK_FAJL}")
    list(APPEND nevek NOTICES.txt)
endif()

# What a tool must write, or else an install, and so the zip, stops: the build goes on.
function(lapertek_hianyzik mit eszkoz csomag)
    install(CODE "message(FATAL_ERROR \"${mit}: ${eszkoz} is not on the PATH (Debian: \
${csomag}); configure again once it is\")")
    message(WARNING "no ${eszkoz}: ${mit} cannot be written, so an install or a package will stop")
endfunction()

# The players' guide as plain text, without the marks of Markdown, which Notepad shows as they
# stand; its headings underlined, as plain-text documents mark them. pandoc cannot take a path
# beyond ASCII in a locale that is not UTF-8, so it is given paths from the source tree's top.
find_program(LAPERTEK_PANDOC pandoc)
if(LAPERTEK_PANDOC)
    set(szuro doc/alahuzott_cimek.lua)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${szuro}")
    execute_process(COMMAND "${LAPERTEK_PANDOC}" -f gfm -t plain --columns=78
            "--lua-filter=${szuro}" README.hu.md
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_FILE "${PROJECT_BINARY_DIR}/README.hu.txt" RESULT_VARIABLE hiba)
    if(hiba)
        message(FATAL_ERROR "pandoc could not write README.hu.md as plain text: ${hiba}")
    endif()
    list(APPEND szovegek "${PROJECT_BINARY_DIR}/README.hu.txt")
    list(APPEND nevek OLVASSEL.txt)
else()
    lapertek_hianyzik(OLVASSEL.txt pandoc pandoc)
endif()

# Windows has no man: the manual page comes as plain text, one continuous page, without the
# overstrikes of a terminal's bold and underline; the Hungarian one in UTF-8, and without the
# page's header and footer lines, which read as noise to a player in Notepad.
find_program(LAPERTEK_GROFF groff)
if(LAPERTEK_GROFF)
    set(oldalak lapertek.6)
    set(eszkozok ascii)
    set(szoveg_nevek MANUAL.txt)
    set(keretek ON)
    if(LAPERTEK_MAGYAR_KEZIKONYV)
        list(APPEND oldalak lapertek.hu.6)
        list(APPEND eszkozok utf8)
        list(APPEND szoveg_nevek KEZIKONYV.txt)
        list(APPEND keretek OFF)
    endif()
    foreach(oldal eszkoz nev keret IN ZIP_LISTS oldalak eszkozok szoveg_nevek keretek)
        execute_process(COMMAND "${LAPERTEK_GROFF}" -k -Kutf8 -man -T${eszkoz} -rcR=1 -P-cbou
                "${PROJECT_BINARY_DIR}/${oldal}"
            OUTPUT_VARIABLE szoveg RESULT_VARIABLE hiba)
        if(hiba)
            message(FATAL_ERROR "groff could not render the manual page ${oldal}: ${hiba}")
        endif()
        if(NOT keret)
            # All but the first line and the blank ones under it, and the last and those above it.
            string(REGEX MATCH "^[^\n]*\n\n*(.*[^\n]\n)\n*[^\n]*\n$" torzs "${szoveg}")
            set(szoveg "${CMAKE_MATCH_1}")
        endif()
        file(WRITE "${PROJECT_BINARY_DIR}/${oldal}.txt" "${szoveg}")
        list(APPEND szovegek "${PROJECT_BINARY_DIR}/${oldal}.txt")
        list(APPEND nevek "${nev}")
    endforeach()
else()
    lapertek_hianyzik(MANUAL.txt groff groff-base)
endif()

# A text that holds anything beyond ASCII begins with a byte order mark, by which every Notepad,
# also before Windows 10's of 2019, reads it as UTF-8.
string(ASCII 239 187 191 bajtsorrend)
foreach(honnan hova IN ZIP_LISTS szovegek nevek)
    file(READ "${honnan}" tartalom)
    string(REPLACE "\r\n" "\n" tartalom "${tartalom}")
    string(REPLACE "\n" "\r\n" tartalom "${tartalom}")
    string(REGEX MATCH "[^\t\r\n -~]" nem_ascii "${tartalom}")
    if(NOT nem_ascii STREQUAL "")
        string(PREPEND tartalom "${bajtsorrend}")
    endif()
    file(WRITE "${PROJECT_BINARY_DIR}/${hova}" "${tartalom}")
    install(FILES "${PROJECT_BINARY_DIR}/${hova}" DESTINATION .)
endforeach()
