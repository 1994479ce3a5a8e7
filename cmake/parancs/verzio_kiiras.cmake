# Prints the project's version, for shell scripts and debian/rules:
#   cmake -P cmake/parancs/verzio_kiiras.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../konfiguralas/verzio.cmake")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${LAPERTEK_VERZIO}")
