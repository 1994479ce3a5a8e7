# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack writes the zip's entries in the
# order in which the file system lists them, with the builder's user and group IDs and modes.
# strip-nondeterminism puts them in name order, gives each the release time, mode 0644 or 0755,
# and no owner.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
# cpack has written the zip already: one that is not normalised must not be left behind.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
    file(REMOVE ${CPACK_PACKAGE_FILES})
    message(FATAL_ERROR "the zip is normalised by strip-nondeterminism, which is not on the PATH "
        "(Debian: apt-get install strip-nondeterminism); no zip was left")
endif()
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${STRIP_NONDETERMINISM}" --type zip --timestamp "$ENV{SOURCE_DATE_EPOCH}"
            "${csomag}"
        RESULT_VARIABLE hiba)
    if(hiba)
        file(REMOVE ${CPACK_PACKAGE_FILES})
        message(FATAL_ERROR "strip-nondeterminism could not normalise ${csomag} (${hiba}); "
            "no zip was left")
    endif()
endforeach()
