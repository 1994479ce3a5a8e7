# The release: its version, declared by project() in CMakeLists.txt, its time and the licence's
# copyright holder. Included after project(), and by the commands in cmake/parancs. Sets:
#   LAPERTEK_VERZIO       the project's version, MAJOR.MINOR.PATCH
#   LAPERTEK_KIADATLAN    ON unless the newest entry of CHANGELOG.md is this version's, dated
#   LAPERTEK_CSOMAG_VERZIO  the version that the packages' names and versions carry: a release's
#                         is LAPERTEK_VERZIO; unreleased work is a snapshot, named after the
#                         newest release and its commit, PREVIOUS+gitYYYYMMDD.HHMMSS.COMMIT (the
#                         commit's day and time in UTC, then 7 digits of its hash, which alone
#                         would sort one day's commits at random), which dpkg, rpm and pacman all
#                         sort after PREVIOUS and every earlier commit and before LAPERTEK_VERZIO;
#                         PREVIOUS+unreleased where no commit is known
#   LAPERTEK_IDO          the time stamp that every built file carries, in seconds since 1970:
#                         SOURCE_DATE_EPOCH where it is set; else, in a source archive, the time
#                         of the commit that git wrote it from; else the time of the commit at
#                         HEAD of the git work tree. Every build of one commit gives the same bytes.
#                         Where none is known, empty, with a warning: packing then stops.
#   LAPERTEK_KEZIKONYV_DATUM  the manual's date: the day of the newest entry of CHANGELOG.md; while
#                         that is unreleased, the commit's day, or "unreleased" with no commit
#   LAPERTEK_SZERZOI_JOG  the licence's copyright holder and year
get_filename_component(lapertek_forras "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(engedely "${lapertek_forras}/LICENSE")
set(tortenet "${lapertek_forras}/CHANGELOG.md")
# git writes the commit's time and hash here when it writes the source archive (export-subst).
set(archivum_ido "${CMAKE_CURRENT_LIST_DIR}/commit_ido")
set(archivum_azonosito "${CMAKE_CURRENT_LIST_DIR}/commit_azonosito")
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${engedely}" "${tortenet}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/verzio.cmake")

file(STRINGS "${engedely}" szerzoi_jog LIMIT_COUNT 1 REGEX "^Copyright \\(c\\) ")
string(REPLACE "Copyright (c) " "" LAPERTEK_SZERZOI_JOG "${szerzoi_jog}")
if(LAPERTEK_SZERZOI_JOG STREQUAL "")
    message(FATAL_ERROR "LICENSE: no line that begins with \"Copyright (c) \"")
endif()

# That the newest entry is this version's is checked by CI (ellenorzesek/kiadasi_allapot.sh); an entry of
# another version dates nothing, as an unreleased one does not.
file(STRINGS "${tortenet}" bejegyzes LIMIT_COUNT 1 REGEX "^## ")
set(LAPERTEK_KIADATLAN ON)
if(bejegyzes MATCHES "^## ${LAPERTEK_VERZIO} \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    set(kiadas_napja "${CMAKE_MATCH_1}")
    set(LAPERTEK_KIADATLAN OFF)
endif()

# The commit's time: in a source archive, the one that git wrote; else that of HEAD in the git
# work tree, and only the work tree's own repository: a tree unpacked inside another one is not
# its commit.
file(READ "${archivum_ido}" archivumbol)
string(STRIP "${archivumbol}" archivumbol)
file(READ "${archivum_azonosito}" azonosito)
string(STRIP "${azonosito}" azonosito)
set(commit_ido "")
if(archivumbol MATCHES "^[0-9]+$")
    set(commit_ido "${archivumbol}")
    set(commit_honnan "the source archive")
else()
    find_program(GIT git)
    if(GIT)
        execute_process(COMMAND "${GIT}" rev-parse --show-toplevel
            WORKING_DIRECTORY "${lapertek_forras}" OUTPUT_VARIABLE gyoker
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE hiba)
        if(NOT hiba)
            get_filename_component(gyoker "${gyoker}" REALPATH)
            get_filename_component(sajat "${lapertek_forras}" REALPATH)
        endif()
        if(NOT hiba AND gyoker STREQUAL sajat)
            execute_process(COMMAND "${GIT}" log -1 --format=%ct
                WORKING_DIRECTORY "${lapertek_forras}" OUTPUT_VARIABLE commit_ido
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            execute_process(COMMAND "${GIT}" log -1 --format=%H
                WORKING_DIRECTORY "${lapertek_forras}" OUTPUT_VARIABLE azonosito
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
    endif()
    if(NOT commit_ido MATCHES "^[0-9]+$")
        set(commit_ido "")
    endif()
    set(commit_honnan "the commit at HEAD")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(LAPERTEK_IDO "$ENV{SOURCE_DATE_EPOCH}")
    set(honnan SOURCE_DATE_EPOCH)
elseif(commit_ido)
    set(LAPERTEK_IDO "${commit_ido}")
    set(honnan "${commit_honnan}")
else()
    # Only the packages carry the release time: the program and its pages build without it.
    string(CONCAT nincs_ido "no release time: this tree is neither a source archive nor a git "
        "work tree that git can read (git: ${GIT}); set SOURCE_DATE_EPOCH to the release's "
        "time in seconds since 1970")
    if(CMAKE_SCRIPT_MODE_FILE)
        message(FATAL_ERROR "${nincs_ido}")
    endif()
    message(WARNING "${nincs_ido}. The program builds; packing it stops.")
    set(LAPERTEK_IDO "")
    set(honnan nowhere)
endif()
if(NOT LAPERTEK_IDO MATCHES "^[0-9]*$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: ${LAPERTEK_IDO}")
endif()
# string(TIMESTAMP) gives the day of SOURCE_DATE_EPOCH where that is set.
set(elozo "$ENV{SOURCE_DATE_EPOCH}")
set(ido_szoveg unknown)
if(LAPERTEK_IDO)
    set(ENV{SOURCE_DATE_EPOCH} "${LAPERTEK_IDO}")
    string(TIMESTAMP ido_szoveg "%Y-%m-%d %H:%M:%S UTC" UTC)
endif()
# The manual's date is the release's, whatever SOURCE_DATE_EPOCH a builder sets.
if(NOT LAPERTEK_KIADATLAN)
    set(LAPERTEK_KEZIKONYV_DATUM "${kiadas_napja}")
elseif(commit_ido)
    set(ENV{SOURCE_DATE_EPOCH} "${commit_ido}")
    string(TIMESTAMP LAPERTEK_KEZIKONYV_DATUM "%Y-%m-%d" UTC)
else()
    set(LAPERTEK_KEZIKONYV_DATUM "unreleased")
endif()
# A snapshot's name: a preview's packages never take the release's own names.
set(LAPERTEK_CSOMAG_VERZIO "${LAPERTEK_VERZIO}")
if(LAPERTEK_KIADATLAN)
    file(STRINGS "${tortenet}" kiadasok REGEX "^## [^ ]+ \\([0-9]+-[0-9]+-[0-9]+\\)$")
    set(elozo_kiadas 0)
    foreach(kiadas IN LISTS kiadasok)
        string(REGEX REPLACE "^## ([^ ]+) .*" "\\1" kiadas "${kiadas}")
        if(NOT kiadas STREQUAL LAPERTEK_VERZIO)
            set(elozo_kiadas "${kiadas}")
            break()
        endif()
    endforeach()
    if(commit_ido AND azonosito MATCHES "^[0-9a-f]+$")
        # The manual's date of unreleased work is the commit's day.
        string(REPLACE "-" "" nap "${LAPERTEK_KEZIKONYV_DATUM}")
        string(SUBSTRING "${azonosito}" 0 7 rovid)
        set(ENV{SOURCE_DATE_EPOCH} "${commit_ido}")
        string(TIMESTAMP ora "%H%M%S" UTC)
        set(LAPERTEK_CSOMAG_VERZIO "${elozo_kiadas}+git${nap}.${ora}.${rovid}")
    else()
        set(LAPERTEK_CSOMAG_VERZIO "${elozo_kiadas}+unreleased")
    endif()
endif()
if(elozo STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    set(ENV{SOURCE_DATE_EPOCH} "${elozo}")
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
    message(STATUS "lapertek ${LAPERTEK_VERZIO}, release time ${ido_szoveg}, from ${honnan}; "
        "the manual dated ${LAPERTEK_KEZIKONYV_DATUM}; the packages named ${LAPERTEK_CSOMAG_VERZIO}")
endif()
