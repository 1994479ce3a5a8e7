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

# gzip -n leaves out the file's name and time, which would differ from build to build.
foreach(fajl IN ITEMS "${PROJECT_BINARY_DIR}/lapertek.6" "${PROJECT_SOURCE_DIR}/changelog")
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
