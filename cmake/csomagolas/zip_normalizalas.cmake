# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack writes the zip's entries in the
# order in which the file system lists them, with the builder's user and group IDs and modes.
# strip-nondeterminism puts them in name order, gives each the release time, mode 0644 or 0755,
# and no owner.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
    message(FATAL_ERROR "the zip is normalised by strip-nondeterminism, which is not on the PATH "
        "(Debian: apt-get install strip-nondeterminism)")
endif()
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${STRIP_NONDETERMINISM}" --type zip --timestamp "$ENV{SOURCE_DATE_EPOCH}"
            "${csomag}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
