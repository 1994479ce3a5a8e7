# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack names the builder as the owner of
# every entry of a tar archive, so that archives from two builders differ and one unpacked by root
# belongs to a stranger. As in a .deb, root owns every entry here: GNU tar writes the archive
# again from the same staged files, in name order, with the release time.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
    return()
endif()
find_program(TAR NAMES gtar tar)
find_program(GZIP gzip)
if(TAR)
    execute_process(COMMAND "${TAR}" --version OUTPUT_VARIABLE tar_verzio ERROR_QUIET)
endif()
if(NOT tar_verzio MATCHES "GNU tar" OR NOT GZIP)
    message(FATAL_ERROR "the tar.gz is written by GNU tar and gzip, and this system lacks "
        "one of them (tar: ${TAR}, gzip: ${GZIP})")
endif()

get_filename_component(szulo "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
get_filename_component(gyoker "${CPACK_TEMPORARY_DIRECTORY}" NAME)
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${TAR}" --format=gnu --sort=name --owner=root:0 --group=root:0
            "--mtime=@$ENV{SOURCE_DATE_EPOCH}" -cf - "${gyoker}"
        COMMAND "${GZIP}" -9n
        WORKING_DIRECTORY "${szulo}" OUTPUT_FILE "${csomag}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
