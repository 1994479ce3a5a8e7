# The source release: build/forras/lapertek-VERSION.tar.gz, holding the files that git tracks at
# HEAD but those that .gitattributes leaves out (Debian's packaging), under lapertek-VERSION/,
# with the commit's time written into cmake/konfiguralas/commit_ido for builds from it. Its bytes
# are the same from every clone and every builder: git writes the commit's time, root as the
# owner and modes 0644 and 0755, whatever the umask, and gzip -n leaves out a time of its own.
# usage, at the top of a git clone: cmake -P cmake/parancs/forras_archivum.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../konfiguralas/kiadasi_adatok.cmake")
find_program(GIT git)
find_program(GZIP gzip)
if(NOT GIT OR NOT GZIP)
    message(FATAL_ERROR "the source archive is written by git and gzip, and this system lacks "
        "one of them (git: ${GIT}, gzip: ${GZIP})")
endif()
# The archive holds the commit: a change not yet committed would be missing from it.
execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=no
    WORKING_DIRECTORY "${lapertek_forras}" OUTPUT_VARIABLE valtozasok COMMAND_ERROR_IS_FATAL ANY)
if(NOT valtozasok STREQUAL "")
    message(FATAL_ERROR "the source archive holds HEAD, and these tracked files differ from it; "
        "commit them first:\n${valtozasok}")
endif()

set(nev "lapertek-${LAPERTEK_CSOMAG_VERZIO}")
set(hova "${lapertek_forras}/build/forras")
file(MAKE_DIRECTORY "${hova}")
execute_process(
    COMMAND "${GIT}" -c tar.umask=022 archive --format=tar "--prefix=${nev}/" HEAD
    COMMAND "${GZIP}" -9n
    WORKING_DIRECTORY "${lapertek_forras}" OUTPUT_FILE "${hova}/${nev}.tar.gz"
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "source archive: build/forras/${nev}.tar.gz")
