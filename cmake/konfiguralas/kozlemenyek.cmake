# NOTICES, for a program that links the GNU toolchain's runtimes statically (the Linux archive
# and the zip): the licences and notices of every runtime library whose code the program holds,
# taken from the toolchain's own copyright files, which Debian keeps in /usr/share/doc/PACKAGE
# (LAPERTEK_KOZLEMENYEK names other files), with the licence texts that they point to; and, for
# a static GNU C Library, what its licence asks of a static link. Sets LAPERTEK_KOZLEMENYEK_FAJL
# to the file written, with LF line ends, or installs a step that stops and names what is
# missing.
if(NOT LAPERTEK_STATIC_RUNTIME OR MSVC)
    return()
endif()
set(LAPERTEK_KOZLEMENYEK "" CACHE STRING
    "Copyright files of the runtimes linked into the program (default: found through dpkg)")

# What the program takes from each library's archive.
set(konyvtarak "libstdc++.a:the GNU C++ Library" "libgcc.a:the GCC runtime library"
    "libgcc_eh.a:the GCC unwinder")
if(MINGW)
    list(APPEND konyvtarak "libwinpthread.a:winpthreads" "libmingw32.a:the MinGW-w64 runtime"
        "libmsvcrt.a:the MinGW-w64 runtime")
else()
    list(APPEND konyvtarak "libc.a:the GNU C Library")
endif()

find_program(DPKG_QUERY dpkg-query)
set(forrasok "${LAPERTEK_KOZLEMENYEK}")
set(hianyok "")
set(glibc "")
if(forrasok STREQUAL "")
    foreach(konyvtar IN LISTS konyvtarak)
        string(REPLACE ":" ";" konyvtar "${konyvtar}")
        list(GET konyvtar 0 fajl)
        list(GET konyvtar 1 mi)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${fajl}
            OUTPUT_VARIABLE ut OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(ut "${ut}" REALPATH)
        set(csomag "")
        if(DPKG_QUERY AND EXISTS "${ut}")
            execute_process(COMMAND "${DPKG_QUERY}" -S "${ut}" OUTPUT_VARIABLE csomag
                ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
            string(REGEX REPLACE ":.*" "" csomag "${csomag}")
        endif()
        set(szerzoi "/usr/share/doc/${csomag}/copyright")
        if(csomag STREQUAL "" OR NOT EXISTS "${szerzoi}")
            string(APPEND hianyok "\n  ${mi} (${fajl}, found at ${ut}): no package of dpkg's "
                "holds it, or that package has no ${szerzoi}")
            continue()
        endif()
        get_filename_component(szerzoi "${szerzoi}" REALPATH)
        list(APPEND forrasok "${szerzoi}")
        if(fajl STREQUAL "libc.a")
            execute_process(COMMAND "${DPKG_QUERY}" -W "-f=\${source:Package} \${source:Version}"
                "${csomag}" OUTPUT_VARIABLE glibc OUTPUT_STRIP_TRAILING_WHITESPACE)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES forrasok)
else()
    foreach(szerzoi IN LISTS forrasok)
        if(NOT EXISTS "${szerzoi}")
            string(APPEND hianyok "\n  ${szerzoi}, named in LAPERTEK_KOZLEMENYEK, does not exist")
        endif()
    endforeach()
endif()
if(NOT hianyok STREQUAL "")
    # The plain build goes on; only an install, and so a package, would lack the notices.
    string(REPLACE "\"" "\\\"" hianyok "${hianyok}")
    install(CODE "message(FATAL_ERROR \"NOTICES: the licence of a runtime linked into the program \
cannot be found:${hianyok}\nName the copyright files in LAPERTEK_KOZLEMENYEK.\")")
    message(WARNING "NOTICES cannot be written, so an install or a package will stop:${hianyok}")
    return()
endif()

set(szoveg "Notices for lapertek ${LAPERTEK_CSOMAG_VERZIO}\n\nlapertek is under the MIT licence, in the \
LICENSE beside this file. Its program, built for ${CMAKE_SYSTEM_NAME} on \
${CMAKE_SYSTEM_PROCESSOR}, holds code of runtime libraries of the toolchain that built it, linked \
statically. Their copyright notices and licences follow, as that toolchain's packages give \
them, each followed by the licence texts that it points to.\n")
if(NOT MINGW)
    if(glibc STREQUAL "")
        set(glibc "the GNU C Library that the toolchain links")
    else()
        string(REGEX REPLACE "^([^ ]+) (.+)$" "Debian's source package \\1, version \\2" glibc
            "${glibc}")
    endif()
    string(APPEND szoveg "\nThe GNU C Library\n\nThe program links the GNU C Library statically. \
It is free software under the GNU Lesser General Public License, version 2.1 or later, whose \
text is below, and you may change it and link the program with your changed version. Its exact \
source is ${glibc} (on Debian, `apt-get source` with that name and version, or Debian's snapshot \
archive). The program's own source is this release's source archive, \
lapertek-${LAPERTEK_CSOMAG_VERZIO}.tar.gz, under the MIT licence.\n\n\
To link the program with your changed C library, you need that source archive, CMake 3.25 or \
newer and GCC with the static C and C++ libraries (on Debian: cmake, g++ and libc6-dev). Put \
your libc.a in a directory of its own, say /path/to/libc (any other library there is linked in \
place of the toolchain's too), and run, in the directory that holds the source archive:\n\n\
    tar -xzf lapertek-${LAPERTEK_CSOMAG_VERZIO}.tar.gz\n\
    cd lapertek-${LAPERTEK_CSOMAG_VERZIO}\n\
    cmake --preset linux -D LAPERTEK_LIBC_DIR=/path/to/libc\n\
    cmake --build --preset linux\n\n\
The program is then build/linux/lapertek, built as this archive's is, with the same flags, and \
linked with your libc.a; `cpack --preset linux` then packs it as this archive. Where your \
libc.a does not link, the first cmake command stops and says so.\n")
endif()

set(szovegek "")
foreach(szerzoi IN LISTS forrasok)
    file(READ "${szerzoi}" tartalom)
    string(REPLACE "\r\n" "\n" tartalom "${tartalom}")
    string(APPEND szoveg "\n\n======== ${szerzoi}\n\n${tartalom}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${szerzoi}")
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" utak
        "${tartalom}")
    foreach(ut IN LISTS utak)
        get_filename_component(ut "${ut}" REALPATH)
        if(EXISTS "${ut}")
            list(APPEND szovegek "${ut}")
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES szovegek)
list(SORT szovegek)
foreach(ut IN LISTS szovegek)
    file(READ "${ut}" tartalom)
    string(REPLACE "\r\n" "\n" tartalom "${tartalom}")
    string(APPEND szoveg "\n\n======== ${ut}\n\n${tartalom}")
endforeach()
# In the zip it is NOTICES.txt with CR LF line ends, written as the other texts there are.
set(LAPERTEK_KOZLEMENYEK_FAJL "${PROJECT_BINARY_DIR}/NOTICES")
file(WRITE "${LAPERTEK_KOZLEMENYEK_FAJL}" "${szoveg}")
