# The locale that a program started now runs in, as the C library chooses it, in lapertek_nyelv:
# read when configuring and by cpack, which reads a path beyond ASCII only in a UTF-8 one.
set(lapertek_nyelv C)
foreach(valtozo IN ITEMS LC_ALL LC_CTYPE LANG)
    if(NOT "$ENV{${valtozo}}" STREQUAL "")
        set(lapertek_nyelv "$ENV{${valtozo}}")
        break()
    endif()
endforeach()
