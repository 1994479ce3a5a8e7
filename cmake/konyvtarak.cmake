# Read by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS). Installing creates
# directories with the builder's umask, even where CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS is
# set; in a package every directory is 0755, as files are 0644 and the program 0755.
file(GLOB_RECURSE konyvtarak LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND konyvtarak "${CPACK_TEMPORARY_DIRECTORY}")
foreach(konyvtar IN LISTS konyvtarak)
    if(IS_DIRECTORY "${konyvtar}")
        file(CHMOD "${konyvtar}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
            GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
