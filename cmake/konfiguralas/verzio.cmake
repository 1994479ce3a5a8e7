# The one reader of the project's version, which project() in CMakeLists.txt declares: sets
# LAPERTEK_VERZIO, MAJOR.MINOR.PATCH. When configuring it is PROJECT_VERSION; in a script
# (cmake -P), it is read from project()'s line.
if(CMAKE_SCRIPT_MODE_FILE)
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../../CMakeLists.txt" projekt LIMIT_COUNT 1
        REGEX "^project\\(lapertek VERSION ")
    if(NOT projekt MATCHES "^project\\(lapertek VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)$")
        message(FATAL_ERROR
            "CMakeLists.txt: no line \"project(lapertek VERSION MAJOR.MINOR.PATCH\"")
    endif()
    set(LAPERTEK_VERZIO "${CMAKE_MATCH_1}")
else()
    set(LAPERTEK_VERZIO "${PROJECT_VERSION}")
endif()
