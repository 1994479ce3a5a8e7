# The Windows build in a terminal under wine, typed at through tmux: included by
# tests/CMakeLists.txt where wine is the emulator.

# Registers test ablak.NAME: konzol.sh with the arguments after NAME (empty ones kept), run
# beside the exe.
function(ablak_teszt nev mod billentyuk valasz statusz)
    add_test(NAME "ablak.${nev}"
        COMMAND "${LAPERTEK_SH}" "${CMAKE_CURRENT_SOURCE_DIR}/konzol.sh"
            "${mod}" "${billentyuk}" "${valasz}" "${statusz}" ${ARGN}
        WORKING_DIRECTORY "$<TARGET_FILE_DIR:lapertek>")
    set_tests_properties("ablak.${nev}" PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 150)
endfunction()

# The golden answer to each card, from the cases of one card and a line end: valasz_S.
file(STRINGS "${esetek}" sorok REGEX "^eset ")
foreach(sor IN LISTS sorok)
    if(sor MATCHES "^eset +[a-z_]+ +'(.)\\\\n' +\"\\$[{]fej[}]([^\"]*)\\\\n\" +0$")
        set("valasz_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
endforeach()
if(NOT valasz_f MATCHES "^A lap erteke: [0-9]+$" OR NOT valasz_k MATCHES "^A lap erteke: ")
    message(FATAL_ERROR "${esetek}: no golden answer to f or k read: '${valasz_f}', '${valasz_k}'")
endif()

# The program in a terminal. Started by wine itself it has a console of its own, as on a
# double click, and waits for Enter; it does not where that console is not its own (cmd's)
# or where its input does not come from it.
set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:lapertek>")
ablak_teszt(sajat var f "${valasz_f}" 0 ${program})
ablak_teszt(sajat_ket_lap var "k A" "${valasz_k}" 0 ${program})
ablak_teszt(sajat_ctrl_z var C-z "" 1 ${program})
ablak_teszt(sajat_kozok_ctrl_z var "Space Space C-z" "" 1 ${program})
# An Enter typed ahead, with the card's line, must not answer the request for Enter.
ablak_teszt(sajat_elore_enter var "f Enter" "${valasz_f}" 0 ${program})
ablak_teszt(sajat_csobol kilep "" "${valasz_f}" 0
    "${LAPERTEK_SH}" -c "printf 'f\\n' | \"$@\"" sh ${program})
ablak_teszt(kozos kilep f "${valasz_f}" 0
    ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c "$<TARGET_FILE_NAME:lapertek>")

# Started by a parent on the terminal's console, with the handles that it chooses: a console
# output as input; the console's input left in a mode without line input (0x1) or without
# echo (0x3), where Ctrl-Z ends no line on the screen, and in its default mode, where it does;
# and a console of its own, which is not what its handles are.
set(indito ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:indito>")
set(konzolok konzol konzol)
ablak_teszt(indito_kimenetrol kilep_soreleje "" "lapertek: nem olvashato a bemenet: Bad file descriptor"
    1 ${indito} "$<TARGET_FILE_NAME:lapertek>" konzol_kimenet ${konzolok})
# The same where the output's mode reads as an input's line input and echo: a failed read ended
# no line, whatever the mode says.
ablak_teszt(indito_kimenetrol_vt kilep_soreleje "" "lapertek: nem olvashato a bemenet: Bad file descriptor"
    1 ${indito} "$<TARGET_FILE_NAME:lapertek>" konzol_kimenet_vt ${konzolok})
foreach(bemenet IN ITEMS konzol_sor_nelkul konzol_visszhang_nelkul konzol)
    ablak_teszt("indito_${bemenet}" kilep C-z "" 1
        ${indito} "$<TARGET_FILE_NAME:lapertek>" ${bemenet} ${konzolok})
endforeach()
ablak_teszt(indito_uj_konzol kilep f "${valasz_f}" 0
    ${indito} uj_konzol "$<TARGET_FILE_NAME:lapertek>" konzol ${konzolok})

# Wine keeps its state in the build tree, starts once before the tests and is gone after.
get_property(tesztek DIRECTORY PROPERTY TESTS)
add_test(NAME wine.indul COMMAND "${LAPERTEK_SH}" "${CMAKE_CURRENT_SOURCE_DIR}/wine.sh" indul)
add_test(NAME wine.leall COMMAND "${LAPERTEK_SH}" "${CMAKE_CURRENT_SOURCE_DIR}/wine.sh" leall)
set_property(TEST wine.indul wine.leall ${tesztek} APPEND PROPERTY
    ENVIRONMENT "WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine;WINEDEBUG=-all")
# Debian 13's wine 10 aborts ("free(): invalid pointer") from its second start on, where
# TMPDIR names any directory but its default; wine.sh removes what it leaves there.
set_property(TEST wine.indul wine.leall ${tesztek} APPEND PROPERTY
    ENVIRONMENT_MODIFICATION "TMPDIR=unset:")
set_tests_properties(wine.indul PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.leall PROPERTIES FIXTURES_CLEANUP wine)
set_tests_properties(${tesztek} PROPERTIES FIXTURES_REQUIRED wine)
