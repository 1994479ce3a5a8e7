# clang-tidy and cppcheck, where a build asks for them, read each compile's command line, and
# neither reads a response file; so a build for them names its include directories in the
# command, as MinGW-w64's builds otherwise would not.
if(CMAKE_CXX_CLANG_TIDY OR CMAKE_CXX_CPPCHECK)
    set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endif()
# clang-tidy reads each compile as clang would. A GCC cross-compiler's command names no target,
# and its own intrinsics headers are not for clang; the C++ library's and the target's are.
if(NOT CMAKE_CXX_CLANG_TIDY OR NOT CMAKE_CROSSCOMPILING
        OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
endif()
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -dumpmachine
    OUTPUT_VARIABLE cel OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(tidy ${CMAKE_CXX_CLANG_TIDY} "--extra-arg=--target=${cel}")
foreach(konyvtar IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(NOT konyvtar MATCHES "/lib/gcc/[^/]+/[^/]+/include(-fixed)?$")
        list(APPEND tidy "--extra-arg=-isystem${konyvtar}")
    endif()
endforeach()
set(CMAKE_CXX_CLANG_TIDY ${tidy})
