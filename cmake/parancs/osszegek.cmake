# Gathers the packages of this version into build/kiadas, with what rebuilds and checks them (the
# Debian source package, the .buildinfo, the toolchain records and ujraepit.sh), and writes
# SHA256SUMS beside them, of all but the .buildinfo, in the format that `sha256sum -c` reads. A
# file that is missing is named with the command that makes it. The step of sh
# cmake/parancs/kiadas.sh after it makes the packages, before signing.
# usage, at the top of the source tree, once the packages are made:
#   cmake [-D DEB_KONYVTAR=DIR] [-D ZIP_KONYVTAR=DIR] -P cmake/parancs/osszegek.cmake
# DEB_KONYVTAR is where the Debian source package and the .deb lie: by default build/deb, where
# cmake/parancs/debian_csomag.sh leaves them. Its Debian revision is the packaging's, so any one
# is taken. ZIP_KONYVTAR is where the zip lies, by default build/windows-zip; the windows
# preset's tested build packs the same.
include("${CMAKE_CURRENT_LIST_DIR}/../konfiguralas/kiadasi_adatok.cmake")
set(v "${LAPERTEK_CSOMAG_VERZIO}")
find_program(DPKG dpkg)
if(DPKG)
    execute_process(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE architektura
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "release: the .deb is named by dpkg's architecture, and there is no dpkg")
endif()

if(NOT DEFINED DEB_KONYVTAR)
    set(DEB_KONYVTAR build/deb)
endif()
get_filename_component(DEB_KONYVTAR "${DEB_KONYVTAR}" ABSOLUTE BASE_DIR "${lapertek_forras}")
file(RELATIVE_PATH deb_ut "${lapertek_forras}" "${DEB_KONYVTAR}")
if(NOT DEFINED ZIP_KONYVTAR)
    set(ZIP_KONYVTAR build/windows-zip)
endif()
get_filename_component(ZIP_KONYVTAR "${ZIP_KONYVTAR}" ABSOLUTE BASE_DIR "${lapertek_forras}")
file(RELATIVE_PATH zip_ut "${lapertek_forras}" "${ZIP_KONYVTAR}")

set(hova "${lapertek_forras}/build/kiadas")
file(REMOVE_RECURSE "${hova}")
file(MAKE_DIRECTORY "${hova}")
set(osszegek "")
# Each package: where it lies, and the command that makes it.
# The Debian source package and the .buildinfo come from building the source package, and each
# other package has the record of its toolchain beside it.
set(forrascsomag "sh cmake/parancs/debian_csomag.sh build/deb -S -d, then sh cmake/parancs/debian_gyokerben.sh build/deb")
foreach(csomag IN ITEMS
        "${deb_ut}/lapertek_${v}.orig.tar.gz|${forrascsomag}"
        "${deb_ut}/lapertek_${v}-*_${architektura}.deb|${forrascsomag}"
        "${deb_ut}/lapertek-dbgsym_${v}-*_${architektura}.deb|${forrascsomag}"
        "${deb_ut}/lapertek_${v}-*.dsc|${forrascsomag}"
        "${deb_ut}/lapertek_${v}-*.debian.tar.xz|${forrascsomag}"
        "${deb_ut}/lapertek_${v}-*_${architektura}.buildinfo|${forrascsomag}"
        "build/linux/lapertek-${v}-linux-x86_64.tar.gz|cmake --workflow --preset linux --fresh"
        "build/linux/lapertek-${v}-linux-x86_64.toolchain|cmake --workflow --preset linux --fresh"
        "build/linux-aarch64/lapertek-${v}-linux-aarch64.tar.gz|cmake --workflow --preset linux-aarch64 --fresh"
        "build/linux-aarch64/lapertek-${v}-linux-aarch64.toolchain|cmake --workflow --preset linux-aarch64 --fresh"
        "build/linux-armhf/lapertek-${v}-linux-armhf.tar.gz|cmake --workflow --preset linux-armhf --fresh"
        "build/linux-armhf/lapertek-${v}-linux-armhf.toolchain|cmake --workflow --preset linux-armhf --fresh"
        "build/linux-armel/lapertek-${v}-linux-armel.tar.gz|cmake --workflow --preset linux-armel --fresh"
        "build/linux-armel/lapertek-${v}-linux-armel.toolchain|cmake --workflow --preset linux-armel --fresh"
        "${zip_ut}/lapertek-${v}-win64.zip|cmake --workflow --preset windows-zip --fresh"
        "${zip_ut}/lapertek-${v}-win64.toolchain|cmake --workflow --preset windows-zip --fresh"
        "build/web/lapertek-${v}-web.zip|cmake --workflow --preset web --fresh"
        "build/web/lapertek-${v}-web.toolchain|cmake --workflow --preset web --fresh"
        "build/forras/lapertek-${v}.tar.gz|cmake -P cmake/parancs/forras_archivum.cmake"
        "cmake/parancs/ujraepit.sh|the source tree's own")
    string(REPLACE "|" ";" csomag "${csomag}")
    list(GET csomag 0 minta)
    list(GET csomag 1 parancs)
    file(GLOB talalatok "${lapertek_forras}/${minta}")
    list(LENGTH talalatok db)
    if(NOT db EQUAL 1)
        message(FATAL_ERROR "release: expected one ${minta}, found ${db}; run ${parancs}")
    endif()
    get_filename_component(nev "${talalatok}" NAME)
    file(COPY "${talalatok}" DESTINATION "${hova}")
    # The .buildinfo records its own build, its day and path among it: it lies beside the set, left
    # out of SHA256SUMS, whose files every build of the commit makes alike.
    if(NOT nev MATCHES "\\.buildinfo$")
        file(SHA256 "${talalatok}" osszeg)
        string(APPEND osszegek "${osszeg}  ${nev}\n")
    endif()
endforeach()
file(WRITE "${hova}/SHA256SUMS" "${osszegek}")
if(LAPERTEK_KIADATLAN)
    string(CONCAT mi "a snapshot, ${v}, of unreleased work towards ${LAPERTEK_VERZIO} "
        "(CHANGELOG.md: unreleased), not a release")
else()
    set(mi "release ${v}")
endif()
message(STATUS "${mi}, in ${hova}:\n${osszegek}")
