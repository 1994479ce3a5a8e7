# The release archives that CPack packs: a zip for Windows, a zip of the web page and, elsewhere,
# a tar.gz, the Linux release archive. The .deb is debhelper's, from debian/; the source archive
# is git's (cmake/parancs/forras_archivum.cmake).
set(CPACK_PACKAGE_NAME lapertek)
set(CPACK_PACKAGE_VENDOR "lapertek")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
if(EMSCRIPTEN)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${LAPERTEK_CSOMAG_VERZIO}-web")
elseif(WIN32)
    set(CPACK_GENERATOR ZIP)
    # As CPack would name it, said here for the toolchain record.
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${LAPERTEK_CSOMAG_VERZIO}-win64")
    else()
        set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${LAPERTEK_CSOMAG_VERZIO}-win32")
    endif()
else()
    set(CPACK_GENERATOR TGZ)
    # Named as release downloads are, by system and machine: lapertek-VERSION-linux-x86_64. The
    # two ABIs of 32-bit Arm share one processor name, and take Debian's names instead.
    set(LAPERTEK_GEP "${CMAKE_SYSTEM_PROCESSOR}" CACHE STRING
        "The machine that the Linux archive's name gives (default: the processor)")
    string(TOLOWER "${PROJECT_NAME}-${LAPERTEK_CSOMAG_VERZIO}-${CMAKE_SYSTEM_NAME}-${LAPERTEK_GEP}"
        CPACK_PACKAGE_FILE_NAME)
endif()

# cpack reads a path beyond ASCII only in a UTF-8 locale (cmake/csomagolas/ido_es_nyelv.cmake):
# said when configuring, not first when packing.
include(cmake/csomagolas/nyelv.cmake)
if(PROJECT_BINARY_DIR MATCHES "[^ -~]" AND NOT lapertek_nyelv MATCHES "[Uu][Tt][Ff]-?8")
    message(NOTICE "the build directory's path has letters beyond ASCII: pack with LC_ALL=C.UTF-8")
endif()

# Read by cpack itself: the packages carry the release's time stamp, not the time of packing.
set(CPACK_LAPERTEK_IDO "${LAPERTEK_IDO}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/csomagolas/ido_es_nyelv.cmake")
# CPack writes entries in the order of the build machine's directories, with its modes and
# owners: the zip is normalised by strip-nondeterminism, the tar.gz written again by GNU tar.
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/csomagolas/zip_normalizalas.cmake"
    "${PROJECT_SOURCE_DIR}/cmake/csomagolas/targz_ujrairas.cmake")

# A source package that CPack packs holds whatever lies in the source tree, build trees
# included. Without its configuration file no build system offers the package_source target.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake.unused")

# The release presets' packages have a record of their toolchain beside them.
if(LAPERTEK_REPRODUCIBLE_PATHS)
    include(cmake/konfiguralas/eszkozlanc.cmake)
endif()

include(CPack)
