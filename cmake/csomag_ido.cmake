# Read by cpack: where SOURCE_DATE_EPOCH is not set when packing, the time stamp of the configure
# step holds, so that every package of one commit carries the same times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LAPERTEK_IDO}")
endif()
