# Read by cpack after packing (CPACK_POST_BUILD_SCRIPTS). CPack's zip records the builder's user
# and group ID in every entry, in an extra field that Unix tools read ("ux", 0x7875), and no
# setting changes that. As in the .deb and the tar.gz, root's IDs are written over them, so that
# zips from two builders are the same; the field is part of no checksum. Where the IDs are 0
# already, as on Windows, nothing is written.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()

# Sets VALTOZO to the little-endian number of BAJTOK bytes at byte HOL of the global `hex`.
function(szam hol bajtok valtozo)
    set(ertek 0)
    math(EXPR i "${bajtok} - 1")
    while(i GREATER_EQUAL 0)
        math(EXPR h "(${hol} + ${i}) * 2")
        string(SUBSTRING "${hex}" ${h} 2 bajt)
        math(EXPR ertek "${ertek} * 256 + 0x${bajt}")
        math(EXPR i "${i} - 1")
    endwhile()
    set(${valtozo} ${ertek} PARENT_SCOPE)
endfunction()

# Fails unless the 4 bytes at HOL are the record signature ALAIRAS.
function(alairas hol alairas)
    math(EXPR h "${hol} * 2")
    string(SUBSTRING "${hex}" ${h} 8 talalt)
    if(NOT talalt STREQUAL alairas)
        message(FATAL_ERROR "${zip}: no zip record ${alairas} at byte ${hol}")
    endif()
endfunction()

# Appends to `torlendok` the offset and length of every user and group ID in the extra fields
# of HOSSZ bytes at HOL.
function(azonositok hol hossz)
    math(EXPR vege "${hol} + ${hossz}")
    while(hol LESS vege)
        szam(${hol} 2 azonosito)
        szam("${hol} + 2" 2 meret)
        if(azonosito EQUAL 30837) # 0x7875
            # Version, then each ID as its size and its bytes.
            math(EXPR uid "${hol} + 6")
            szam("${hol} + 5" 1 uid_meret)
            math(EXPR gid "${uid} + ${uid_meret} + 1")
            szam("${gid} - 1" 1 gid_meret)
            list(APPEND torlendok ${uid} ${uid_meret} ${gid} ${gid_meret})
        endif()
        math(EXPR hol "${hol} + 4 + ${meret}")
    endwhile()
    set(torlendok "${torlendok}" PARENT_SCOPE)
endfunction()

foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    file(READ "${zip}" hex HEX)
    # The end record, with no comment, names the central directory; each of its entries names
    # its local header, and both carry extra fields.
    file(SIZE "${zip}" hossz)
    math(EXPR zaro "${hossz} - 22")
    alairas(${zaro} 504b0506)
    szam("${zaro} + 10" 2 bejegyzesek)
    szam("${zaro} + 16" 4 hol)
    set(torlendok "")
    foreach(sorszam RANGE 1 ${bejegyzesek})
        alairas(${hol} 504b0102)
        szam("${hol} + 28" 2 nev)
        szam("${hol} + 30" 2 extra)
        szam("${hol} + 32" 2 megjegyzes)
        szam("${hol} + 42" 4 helyi)
        azonositok("${hol} + 46 + ${nev}" ${extra})
        alairas(${helyi} 504b0304)
        szam("${helyi} + 26" 2 helyi_nev)
        szam("${helyi} + 28" 2 helyi_extra)
        azonositok("${helyi} + 30 + ${helyi_nev}" ${helyi_extra})
        math(EXPR hol "${hol} + 46 + ${nev} + ${extra} + ${megjegyzes}")
    endforeach()
    while(torlendok)
        list(POP_FRONT torlendok hely meret)
        szam(${hely} ${meret} azonosito)
        if(NOT azonosito EQUAL 0)
            execute_process(COMMAND dd if=/dev/zero "of=${zip}" bs=1 seek=${hely} count=${meret}
                conv=notrunc OUTPUT_QUIET ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endwhile()
endforeach()
