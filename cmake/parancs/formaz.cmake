# Formats the C++ sources, every .cpp and .h file in src, tests and bench, with the checked-in
# .clang-format; with -D ELLENORIZ=ON it changes nothing and fails on any source that it would
# change. The build's `format` target runs it; CI checks the same files.
# usage: cmake [-D ELLENORIZ=ON] [-D CLANG_FORMAT=path] -P cmake/parancs/formaz.cmake
get_filename_component(forras "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not on the PATH (Debian: apt-get install clang-format)")
endif()
file(GLOB forrasok "${forras}/src/*.cpp" "${forras}/src/*.h" "${forras}/tests/*.cpp"
    "${forras}/tests/*.h" "${forras}/bench/*.cpp" "${forras}/bench/*.h")
if(ELLENORIZ)
    set(mod --dry-run --Werror)
else()
    set(mod -i)
endif()
execute_process(COMMAND "${CLANG_FORMAT}" ${mod} ${forrasok} RESULT_VARIABLE hiba)
list(LENGTH forrasok db)
if(hiba)
    message(FATAL_ERROR "clang-format: the sources above are not formatted; cmake -P "
        "cmake/parancs/formaz.cmake formats them")
endif()
message(STATUS "clang-format: ${db} sources, all formatted")
