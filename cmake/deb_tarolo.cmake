# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack writes the .deb's outer ar
# archive with the modes that the builder's umask gave its three members, which no setting
# changes; dpkg-deb writes 0644 whatever the umask. So the archive is written again from the same
# members with that mode, everything else as CPack wrote it, and the .deb has the same bytes
# under any umask.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(reszek "${CPACK_TEMPORARY_DIRECTORY}/ar.fej")
    file(WRITE "${reszek}" "!<arch>\n")
    file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/ar.pad" "\n")
    file(SIZE "${deb}" hossz)
    set(hol 8)
    set(sorszam 0)
    while(hol LESS hossz)
        # A member's header: name, time, owner, group, mode, size, each padded with blanks.
        file(READ "${deb}" fej OFFSET ${hol} LIMIT 60)
        string(SUBSTRING "${fej}" 0 16 nev)
        string(STRIP "${nev}" nev)
        string(SUBSTRING "${fej}" 48 10 meret)
        string(STRIP "${meret}" meret)
        set(tag "${CPACK_TEMPORARY_DIRECTORY}/${nev}")
        file(SIZE "${tag}" tag_meret)
        if(NOT tag_meret EQUAL meret)
            message(FATAL_ERROR "${deb}: member ${nev} is not the file ${tag}")
        endif()
        string(SUBSTRING "${fej}" 0 40 eleje)
        string(SUBSTRING "${fej}" 48 12 vege)
        math(EXPR sorszam "${sorszam} + 1")
        file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/ar.fej${sorszam}" "${eleje}100644  ${vege}")
        list(APPEND reszek "${CPACK_TEMPORARY_DIRECTORY}/ar.fej${sorszam}" "${tag}")
        # Members start at even offsets.
        math(EXPR paratlan "${meret} % 2")
        if(paratlan)
            list(APPEND reszek "${CPACK_TEMPORARY_DIRECTORY}/ar.pad")
        endif()
        math(EXPR hol "${hol} + 60 + ${meret} + ${paratlan}")
    endwhile()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${reszek}
        OUTPUT_FILE "${deb}.uj" COMMAND_ERROR_IS_FATAL ANY)
    file(SIZE "${deb}.uj" uj_hossz)
    if(NOT uj_hossz EQUAL hossz)
        message(FATAL_ERROR "${deb}: written again, it is ${uj_hossz} bytes, not ${hossz}")
    endif()
    file(RENAME "${deb}.uj" "${deb}")
endforeach()
