# Read by cpack before packing (CPACK_PROJECT_CONFIG_FILE): the release time, fixed when
# configuring, whatever the time of packing; the zip's local times in UTC; and the locale that
# cpack needs to read the build path.
if(CPACK_LAPERTEK_IDO STREQUAL "")
    message(FATAL_ERROR "no release time to pack with: configure again with SOURCE_DATE_EPOCH "
        "set to the release's time in seconds since 1970, or from a git work tree")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL CPACK_LAPERTEK_IDO)
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is $ENV{SOURCE_DATE_EPOCH} when packing but was "
        "${CPACK_LAPERTEK_IDO} when configuring: configure again with the same setting")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LAPERTEK_IDO}")
# A zip writes local time: in UTC every builder writes the same instant the same way.
set(ENV{TZ} UTC0)
# CPack reads paths in the locale's character set, and cannot read a letter beyond ASCII in one
# that is not UTF-8.
include("${CMAKE_CURRENT_LIST_DIR}/nyelv.cmake")
if(CPACK_PACKAGE_DIRECTORY MATCHES "[^ -~]" AND NOT lapertek_nyelv MATCHES "[Uu][Tt][Ff]-?8")
    message(FATAL_ERROR "the build directory's path has letters beyond ASCII, which cpack reads "
        "only in a UTF-8 locale, and the locale is '${lapertek_nyelv}': set LC_ALL=C.UTF-8, say")
endif()
