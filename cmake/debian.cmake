# The build for the .deb, done the Debian way: Debian's build flags with every hardening feature,
# a binary stripped as dh_strip strips it, and a manual page, changelog and machine-readable
# copyright file as Debian wants them. Debian's security updates of the C and C++ runtimes reach
# the program only when it links them dynamically.
if(LAPERTEK_STATIC_RUNTIME)
    message(FATAL_ERROR "LAPERTEK_DEBIAN needs LAPERTEK_STATIC_RUNTIME=OFF")
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
find_program(GZIP gzip REQUIRED)

# Run in the source tree, so that -ffile-prefix-map takes its path out of the binary.
foreach(fajta CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "${DPKG_BUILDFLAGS}" --get ${fajta}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE ${fajta} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${CPPFLAGS} ${CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${LDFLAGS}")
message(STATUS "Debian build flags: ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS}")

# Debian's policy (12.3) wants the manual page, the changelog and any other document over 4 kB
# compressed with gzip -9n; -n leaves out the file's name and time, which would differ from build
# to build. Sets LAPERTEK_DEB_DOKUMENTUMOK, the documents as the package holds them.
set(README "${PROJECT_SOURCE_DIR}/README.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${README}")
file(SIZE "${README}" readme_meret)
set(tomoritendok "${PROJECT_BINARY_DIR}/lapertek.6" "${PROJECT_SOURCE_DIR}/changelog")
set(LAPERTEK_DEB_DOKUMENTUMOK "${PROJECT_BINARY_DIR}/changelog.gz" "${PROJECT_BINARY_DIR}/copyright")
if(readme_meret GREATER 4096)
    list(APPEND tomoritendok "${README}")
    list(APPEND LAPERTEK_DEB_DOKUMENTUMOK "${PROJECT_BINARY_DIR}/README.md.gz")
else()
    list(APPEND LAPERTEK_DEB_DOKUMENTUMOK "${README}")
endif()
foreach(fajl IN LISTS tomoritendok)
    get_filename_component(nev "${fajl}" NAME)
    add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/${nev}.gz"
        COMMAND "${GZIP}" -9n -c "${fajl}" > "${PROJECT_BINARY_DIR}/${nev}.gz"
        DEPENDS "${fajl}" VERBATIM)
    list(APPEND tomoritettek "${PROJECT_BINARY_DIR}/${nev}.gz")
endforeach()
add_custom_target(tomorites ALL DEPENDS ${tomoritettek})

# Debian's copyright file carries the licence's own text, indented, with "." for a blank line.
string(REPLACE "\n\n" "\n.\n" feltetelek "${LAPERTEK_FELTETELEK}")
string(REPLACE "\n" "\n " feltetelek " ${feltetelek}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" copyright @ONLY)
