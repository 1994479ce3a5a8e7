# Packages: a .deb for Debian and its derivatives, a zip for Windows, a tar.gz elsewhere, as the
# Linux release archive (cpack -G DEB | ZIP | TGZ).
set(LAPERTEK_MAINTAINER "lapertek maintainers <lapertek@example.invalid>" CACHE STRING
    "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME lapertek)
set(CPACK_PACKAGE_VENDOR "lapertek")
set(CPACK_PACKAGE_CONTACT "${LAPERTEK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines of under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "lapertek asks for the symbol of one card of the Hungarian-suited deck\n"
    "(7, 8, 9, t, a, f, k, A) and answers with the points that it counts in\n"
    "twenty-one, or says that there is no such card. Its texts are Hungarian.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(LAPERTEK_DEBIAN)
    # The build has stripped the program already, as Debian strips.
    set(CPACK_GENERATOR DEB)
else()
    set(CPACK_STRIP_FILES ON)
    if(WIN32)
        set(CPACK_GENERATOR ZIP)
    else()
        set(CPACK_GENERATOR TGZ)
    endif()
endif()
# Read by cpack itself: the packages carry the release's time stamp, not the time of packing.
set(CPACK_LAPERTEK_IDO "${LAPERTEK_IDO}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/csomag_ido.cmake")
# Modes whatever the builder's umask: install gives files 0644 and the program 0755; staged
# directories are set to 0755, and the .deb's outer archive is written again after packing.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/konyvtarak.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/deb_tarolo.cmake"
    "${CMAKE_CURRENT_LIST_DIR}/targz_tulaj.cmake" "${CMAKE_CURRENT_LIST_DIR}/zip_tulaj.cmake")

if(NOT WIN32)
    # Named as release downloads are, by system and processor: lapertek-VERSION-linux-x86_64.
    string(TOLOWER "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
        CPACK_PACKAGE_FILE_NAME)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LAPERTEK_MAINTAINER}")
# Finds the shared libraries that a dynamically linked build needs; a static one needs none.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
