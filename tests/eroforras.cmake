# Checks that the exe carries its version information and its manifest, reading them back out of
# the file with windres, as Windows reads them.
# usage: cmake -D WINDRES=... -D EXE=... -D VERZIO=MAJOR.MINOR.PATCH -D SZOVEG=VERSION
#        -D PROCESSZOR=amd64 -P eroforras.cmake
# The numbers are VERZIO's; the texts name SZOVEG, the version that the packages carry.
string(REPLACE "." ", " VERZIO_VESSZOVEL "${VERZIO}.0")
execute_process(COMMAND "${WINDRES}" -i "${EXE}" -O rc
    OUTPUT_VARIABLE eroforrasok RESULT_VARIABLE hiba)
if(hiba)
    message(FATAL_ERROR "windres cannot read the resources of ${EXE}")
endif()
# windres writes the manifest's quotes doubled, as an .rc file spells them.
foreach(vart IN ITEMS
        "VERSIONINFO"
        "FILEVERSION ${VERZIO_VESSZOVEL}"
        "VALUE \"FileVersion\", \"${SZOVEG}\""
        "VALUE \"ProductVersion\", \"${SZOVEG}\""
        "VALUE \"FileDescription\", \""
        "VALUE \"ProductName\", \"lapertek\""
        "VALUE \"OriginalFilename\", \"lapertek.exe\""
        "VALUE \"LegalCopyright\", \"Copyright (c) "
        "MIT licence"
        "1 24 /* RT_MANIFEST */"
        "level=\"\"asInvoker\"\""
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")
    string(FIND "${eroforrasok}" "${vart}" hol)
    if(hol LESS 0)
        message(FATAL_ERROR "${EXE} lacks: ${vart}\nits resources:\n${eroforrasok}")
    endif()
endforeach()
# The manifest names the exe's own processor, or none.
string(FIND "${eroforrasok}" "processorArchitecture=\"\"${PROCESSZOR}\"\"" hol)
if(PROCESSZOR STREQUAL "")
    string(FIND "${eroforrasok}" "processorArchitecture" hol)
endif()
if((PROCESSZOR AND hol LESS 0) OR (NOT PROCESSZOR AND hol GREATER_EQUAL 0))
    message(FATAL_ERROR "${EXE}: the manifest does not name the processor '${PROCESSZOR}' alone"
        "\nits resources:\n${eroforrasok}")
endif()
message(STATUS "version information and manifest present in ${EXE}")
