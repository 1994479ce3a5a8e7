# The record of the toolchain that builds a release package, so that anyone can set the same up
# again and rebuild it: the Debian release, and the exact version of each Debian package whose
# files reach the package: those that hold a tool or library of the build, and what emscripten
# runs. Written beside the package as PACKAGE.toolchain, where dpkg knows the files; elsewhere,
# none is written. A package whose installed version no archive of apt's holds is marked as not
# Debian's.
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_QUERY OR NOT EXISTS /etc/os-release)
    message(STATUS "No toolchain record: this system has no dpkg")
    return()
endif()

# The files of the build: the compiler and what it runs, the runtimes that a static link takes,
# CMake, and the tools that pack and normalise.
set(fajlok "${CMAKE_CXX_COMPILER}" "${CMAKE_COMMAND}" "${CMAKE_ROOT}/Modules/CPack.cmake")
# The compiler by the name that the build calls, a link that a package of its own may hold
# (g++-aarch64-linux-gnu's aarch64-linux-gnu-g++), as well as the program that it leads to.
execute_process(COMMAND "${DPKG_QUERY}" -S "${CMAKE_CXX_COMPILER}" OUTPUT_VARIABLE sor
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "[:,].*" "" fordito_csomag "${sor}")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    foreach(program IN ITEMS cc1plus as ld)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-prog-name=${program}
            OUTPUT_VARIABLE ut OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND fajlok "${ut}")
    endforeach()
    set(konyvtarak libstdc++.a libgcc.a libgcc_eh.a)
    if(MINGW)
        list(APPEND konyvtarak libwinpthread.a libmingw32.a libmsvcrt.a libkernel32.a crt2.o)
    else()
        list(APPEND konyvtarak libc.a crt1.o)
    endif()
    foreach(konyvtar IN LISTS konyvtarak)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${konyvtar}
            OUTPUT_VARIABLE ut OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND fajlok "${ut}")
    endforeach()
endif()
# The translator of the Hungarian manual page, and the web page's writer of its help, painter of
# its icons and minifier of its scripts and styles.
foreach(eszkoz IN ITEMS CMAKE_RC_COMPILER LAPERTEK_PO4A_TRANSLATE LAPERTEK_MARKDOWN LAPERTEK_RSVG
        LAPERTEK_ESBUILD)
    if(${eszkoz})
        list(APPEND fajlok "${${eszkoz}}")
    endif()
endforeach()
if(CMAKE_CROSSCOMPILING_EMULATOR AND EMSCRIPTEN)
    # node runs emscripten's JavaScript optimiser at the link.
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
    find_program(LAPERTEK_NODE "${node}")
    list(APPEND fajlok "${LAPERTEK_NODE}")
endif()
if(WIN32)
    set(eszkozok strip-nondeterminism groff pandoc)
elseif(EMSCRIPTEN)
    set(eszkozok strip-nondeterminism)
else()
    set(eszkozok tar gzip)
endif()
foreach(eszkoz IN LISTS eszkozok)
    find_program(LAPERTEK_ESZKOZ_${eszkoz} "${eszkoz}")
    if(LAPERTEK_ESZKOZ_${eszkoz})
        list(APPEND fajlok "${LAPERTEK_ESZKOZ_${eszkoz}}")
    endif()
endforeach()

set(csomagok "")
foreach(fajl IN LISTS fajlok)
    if(NOT IS_ABSOLUTE "${fajl}")
        find_program(ut_${fajl} "${fajl}")
        set(fajl "${ut_${fajl}}")
    endif()
    get_filename_component(fajl "${fajl}" REALPATH)
    # With /usr merged, dpkg may know a file by its other name, as /bin/tar for /usr/bin/tar.
    string(REGEX REPLACE "^/usr/" "/" masik "${fajl}")
    if(masik STREQUAL fajl)
        set(masik "/usr${fajl}")
    endif()
    execute_process(COMMAND "${DPKG_QUERY}" -S "${fajl}" OUTPUT_VARIABLE sor ERROR_QUIET
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(sor STREQUAL "")
        execute_process(COMMAND "${DPKG_QUERY}" -S "${masik}" OUTPUT_VARIABLE sor ERROR_QUIET
            OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    string(REGEX REPLACE "[:,].*" "" csomag "${sor}")
    if(csomag STREQUAL "")
        message(STATUS "No toolchain record: no package of dpkg's holds ${fajl}")
        return()
    endif()
    list(APPEND csomagok "${csomag}")
endforeach()
if(fordito_csomag)
    list(APPEND csomagok "${fordito_csomag}")
endif()
list(REMOVE_DUPLICATES csomagok)
# emscripten runs what it depends on directly: clang, lld, binaryen, node and python.
set(mind "${csomagok}")
if("emscripten" IN_LIST csomagok)
    execute_process(COMMAND "${DPKG_QUERY}" -W -f=\${Depends} emscripten
        OUTPUT_VARIABLE fuggosegek OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE ", " ";" fuggosegek "${fuggosegek}")
    foreach(fuggoseg IN LISTS fuggosegek)
        string(REGEX REPLACE "[ |:(].*" "" fuggoseg "${fuggoseg}")
        list(APPEND mind "${fuggoseg}")
    endforeach()
endif()
list(REMOVE_DUPLICATES mind)
execute_process(COMMAND "${DPKG_QUERY}" -W "-f=\${db:Status-Abbrev}\${Package}=\${Version}\\n"
    ${mind} OUTPUT_VARIABLE sorok ERROR_QUIET)
string(REGEX MATCHALL "ii [^\n]+" sorok "${sorok}")
list(TRANSFORM sorok REPLACE "^ii +" "")
list(REMOVE_DUPLICATES sorok)
list(SORT sorok)
# Where apt knows the archives, a version that none of them holds is not Debian's: apt lists it
# under /var/lib/dpkg/status alone.
find_program(APT_CACHE apt-cache)
set(idegenek "")
if(APT_CACHE)
    foreach(sor IN LISTS sorok)
        string(REGEX REPLACE "=.*" "" csomag "${sor}")
        execute_process(COMMAND "${APT_CACHE}" policy "${csomag}" OUTPUT_VARIABLE szabaly
            ERROR_QUIET)
        # The installed version's lines of origin, each a priority and a source.
        if(szabaly MATCHES "\n \\*\\*\\* [^\n]*\n( +[0-9]+ [^\n]*\n)*" AND
                NOT CMAKE_MATCH_0 MATCHES "\n +[0-9]+ [^/\n]")
            string(APPEND idegenek "# not Debian's: ${csomag}\n")
        endif()
    endforeach()
endif()
list(JOIN sorok "\n" sorok)

file(STRINGS /etc/os-release kiadas_neve REGEX "^VERSION_CODENAME=")
string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" kiadas_neve "${kiadas_neve}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architektura
    OUTPUT_STRIP_TRAILING_WHITESPACE)
set(LAPERTEK_ESZKOZLANC_FAJL "${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.toolchain")
file(WRITE "${LAPERTEK_ESZKOZLANC_FAJL}" "# The toolchain that built ${CPACK_PACKAGE_FILE_NAME}, \
as Debian's packages, one package=version a line.\n# release: ${kiadas_neve}\n\
# architecture: ${architektura}\n${idegenek}${sorok}\n")
