# The release, read from debian/changelog, the one changelog of the project and of Debian, and
# from the licence. Included before project(), which takes the version from here, and by the
# commands in cmake/parancs. Sets:
#   LAPERTEK_VERZIO       the newest entry's version, MAJOR.MINOR.PATCH
#   LAPERTEK_KIADATLAN    ON while the newest entry is UNRELEASED, as work towards that version
#   LAPERTEK_IDO          the time stamp that every built file carries: SOURCE_DATE_EPOCH where
#                         it is set, else the newest entry's time, so that two builds of one
#                         commit give the same bytes
#   LAPERTEK_DATUM        its day in UTC, YYYY-MM-DD
#   LAPERTEK_SZERZOI_JOG  the licence's copyright holder and year
get_filename_component(lapertek_forras "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(naplo "${lapertek_forras}/debian/changelog")
set(engedely "${lapertek_forras}/LICENSE")
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${naplo}" "${engedely}")
endif()

file(STRINGS "${engedely}" szerzoi_jog LIMIT_COUNT 1 REGEX "^Copyright \\(c\\) ")
string(REPLACE "Copyright (c) " "" LAPERTEK_SZERZOI_JOG "${szerzoi_jog}")
if(LAPERTEK_SZERZOI_JOG STREQUAL "")
    message(FATAL_ERROR "LICENSE: no line that begins with \"Copyright (c) \"")
endif()

file(STRINGS "${naplo}" fejlec LIMIT_COUNT 1 REGEX "^[a-z]")
if(NOT fejlec MATCHES "^lapertek \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ([A-Za-z-]+)[\\;]")
    message(FATAL_ERROR "debian/changelog: the newest entry names no version MAJOR.MINOR.PATCH: "
        "${fejlec}")
endif()
set(LAPERTEK_VERZIO "${CMAKE_MATCH_1}")
if(CMAKE_MATCH_2 STREQUAL "UNRELEASED")
    set(LAPERTEK_KIADATLAN ON)
else()
    set(LAPERTEK_KIADATLAN OFF)
endif()

file(STRINGS "${naplo}" zaro LIMIT_COUNT 1 REGEX "^ -- ")
set(honapok Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT zaro MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "debian/changelog: cannot read the date of the newest entry: ${zaro}")
endif()
math(EXPR nap "${CMAKE_MATCH_1}")
list(FIND honapok ${CMAKE_MATCH_2} honap)
math(EXPR honap "${honap} + 1")
set(ev ${CMAKE_MATCH_3})
math(EXPR mp "((${CMAKE_MATCH_4} * 60) + ${CMAKE_MATCH_5}) * 60 + ${CMAKE_MATCH_6}")
math(EXPR eltolas "${CMAKE_MATCH_7}((${CMAKE_MATCH_8} * 60 + ${CMAKE_MATCH_9}) * 60)")

# Days since 1970-01-01 of the civil date, counted in 400-year eras that begin in March.
if(honap LESS_EQUAL 2)
    math(EXPR ev_m "${ev} - 1")
    math(EXPR honap_m "${honap} + 9")
else()
    set(ev_m ${ev})
    math(EXPR honap_m "${honap} - 3")
endif()
math(EXPR korszak "${ev_m} / 400")
math(EXPR ev_korszakban "${ev_m} - ${korszak} * 400")
math(EXPR nap_evben "(153 * ${honap_m} + 2) / 5 + ${nap} - 1")
math(EXPR nap_korszakban "${ev_korszakban} * 365 + ${ev_korszakban} / 4 - ${ev_korszakban} / 100 + ${nap_evben}")
math(EXPR napok "${korszak} * 146097 + ${nap_korszakban} - 719468")
math(EXPR naplo_ido "${napok} * 86400 + ${mp} - ${eltolas}")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: $ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(LAPERTEK_IDO "$ENV{SOURCE_DATE_EPOCH}")
    string(TIMESTAMP LAPERTEK_DATUM "%Y-%m-%d" UTC)
else()
    set(LAPERTEK_IDO ${naplo_ido})
    # string(TIMESTAMP) gives the day of SOURCE_DATE_EPOCH where that is set.
    set(ENV{SOURCE_DATE_EPOCH} ${LAPERTEK_IDO})
    string(TIMESTAMP LAPERTEK_DATUM "%Y-%m-%d" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
