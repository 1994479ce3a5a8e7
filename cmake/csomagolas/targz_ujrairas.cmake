# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack's tar.gz holds the entries in the
# order in which the file system lists them, owned by the builder, with directories in the
# builder's umask. GNU tar writes it again from the same staged files: in name order, owned by
# root, with modes 0644 and 0755 and the release time.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
    return()
endif()
find_program(TAR NAMES gtar tar)
find_program(GZIP gzip)
if(TAR)
    execute_process(COMMAND "${TAR}" --version OUTPUT_VARIABLE tar_verzio ERROR_QUIET)
endif()
# cpack has written its own tar.gz already, which must not be left behind.
if(NOT tar_verzio MATCHES "GNU tar" OR NOT GZIP)
    file(REMOVE ${CPACK_PACKAGE_FILES})
    message(FATAL_ERROR "the tar.gz is written by GNU tar and gzip, and this system lacks "
        "one of them (tar: ${TAR}, gzip: ${GZIP}); no tar.gz was left")
endif()

get_filename_component(szulo "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
get_filename_component(gyoker "${CPACK_TEMPORARY_DIRECTORY}" NAME)
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${TAR}" --format=gnu --sort=name --owner=root:0 --group=root:0
            --mode=u=rwX,go=rX "--mtime=@$ENV{SOURCE_DATE_EPOCH}" -cf - "${gyoker}"
        COMMAND "${GZIP}" -9n
        WORKING_DIRECTORY "${szulo}" OUTPUT_FILE "${csomag}" RESULTS_VARIABLE hibak)
    if(NOT hibak STREQUAL "0;0")
        file(REMOVE ${CPACK_PACKAGE_FILES})
        message(FATAL_ERROR "GNU tar and gzip could not write ${csomag} (${hibak}); "
            "no tar.gz was left")
    endif()
endforeach()
