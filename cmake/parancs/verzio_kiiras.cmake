# Prints the project's version, for shell scripts and debian/rules:
#   cmake -P cmake/parancs/verzio_kiiras.cmake
# or, with -D csomag=ON before -P, the version that the packages carry: the release's, or for
# unreleased work the snapshot's (LAPERTEK_CSOMAG_VERZIO of cmake/konfiguralas/kiadasi_adatok.cmake).
if(csomag)
    include("${CMAKE_CURRENT_LIST_DIR}/../konfiguralas/kiadasi_adatok.cmake")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${LAPERTEK_CSOMAG_VERZIO}")
else()
    include("${CMAKE_CURRENT_LIST_DIR}/../konfiguralas/verzio.cmake")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${LAPERTEK_VERZIO}")
endif()
