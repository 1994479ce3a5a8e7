# The release step: gathers the .deb, the Linux archive and the Windows zip of this version into
# build/kiadas, and writes SHA256SUMS beside them, in the format that `sha256sum -c` reads.
# usage, in the source tree, once the deb, linux and windows-zip workflows have packed:
#   cmake -P cmake/osszegek.cmake
get_filename_component(forras "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(STRINGS "${forras}/CMakeLists.txt" verzio REGEX "^ +VERSION [0-9]+\\.[0-9]+\\.[0-9]+$")
string(STRIP "${verzio}" verzio)
string(REPLACE "VERSION " "" verzio "${verzio}")

set(hova "${forras}/build/kiadas")
file(REMOVE_RECURSE "${hova}")
file(MAKE_DIRECTORY "${hova}")
set(osszegek "")
# Each package: the workflow that packs it, and where it lies in the build tree.
foreach(csomag IN ITEMS
        "deb:deb/lapertek_${verzio}_*.deb"
        "linux:linux/lapertek-${verzio}-linux-*.tar.gz"
        "windows-zip:windows-zip/lapertek-${verzio}-win64.zip")
    string(REGEX MATCH "^[^:]+" munkafolyamat "${csomag}")
    string(REGEX REPLACE "^[^:]+:" "" minta "${csomag}")
    file(GLOB talalatok "${forras}/build/${minta}")
    list(LENGTH talalatok db)
    if(NOT db EQUAL 1)
        message(FATAL_ERROR "release: expected one build/${minta}, found ${db}; "
            "run cmake --workflow --preset ${munkafolyamat} --fresh")
    endif()
    get_filename_component(nev "${talalatok}" NAME)
    file(COPY "${talalatok}" DESTINATION "${hova}")
    file(SHA256 "${talalatok}" osszeg)
    string(APPEND osszegek "${osszeg}  ${nev}\n")
endforeach()
file(WRITE "${hova}/SHA256SUMS" "${osszegek}")
message(STATUS "release ${verzio} in ${hova}:\n${osszegek}")
