# Writes the deck of src/kartyatabla.cpp into every document that shows it: the points of the
# card tables (READMEs, the page's help, the manual page and its translation), the answers of their examples, the
# symbols of Debian's description, and the page's cards, named as README.hu.md names them.
# A card that a document lacks, or has and the program does not, is named, as a table that is not
# in the shape read here: a new card's row and name are a person's to write.
# usage, anywhere: cmake [-D CEL=DIR] -P cmake/parancs/pakli.cmake
# CEL is where the documents are written, by their paths in the tree; by default the tree itself.
cmake_policy(VERSION 3.20)
get_filename_component(forras "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT DEFINED CEL)
    set(CEL "${forras}")
endif()
set(hibak "")

# The program's table: symbols and points pair up by position, and there are `meret` of each.
file(READ "${forras}/src/kartyatabla.cpp" tabla)
file(READ "${forras}/src/kartyatabla.h" fej)
set(jelek "")
if(tabla MATCHES "\nconst char kartyak\\[meret\\] = {([^}]*)};")
    set(jelek "${CMAKE_MATCH_1}")
endif()
if(NOT jelek MATCHES "^'[^']'(, '[^']')*$")
    message(FATAL_ERROR "src/kartyatabla.cpp: no table of symbols in the shape read here, "
        "`const char kartyak[meret] = {'7', '8'};`: write this script anew for the new shape")
endif()
string(REGEX REPLACE "'(.)'(, )?" "\\1;" kartyak "${jelek}")
list(POP_BACK kartyak)
if(NOT tabla MATCHES "\nconst int ertekek\\[meret\\] = {([0-9]+(, [0-9]+)*)};")
    message(FATAL_ERROR "src/kartyatabla.cpp: no table of points in the shape read here, "
        "`const int ertekek[meret] = {7, 8};`: write this script anew for the new shape")
endif()
string(REPLACE ", " ";" ertekek "${CMAKE_MATCH_1}")
if(NOT fej MATCHES "\nconstexpr int meret = ([0-9]+);")
    message(FATAL_ERROR "src/kartyatabla.h: no `constexpr int meret = N;`")
endif()
set(meret "${CMAKE_MATCH_1}")
list(LENGTH kartyak n)
list(LENGTH ertekek m)
if(NOT n EQUAL meret OR NOT m EQUAL meret)
    message(FATAL_ERROR "src/kartyatabla.cpp: ${n} symbols and ${m} points, not meret, ${meret}")
endif()
foreach(kartya IN LISTS kartyak)
    list(POP_FRONT ertekek ertek_${kartya})
endforeach()
string(JOIN " " jelek ${kartyak})
message(STATUS "the program's deck: ${jelek}")

# Names a document whose cards, in order, are not the program's.
function(sorrend fajl talalt)
    string(JOIN " " t ${talalt})
    if(NOT t STREQUAL jelek)
        string(APPEND hibak "\n  ${fajl}: its cards are ${t}, the program's ${jelek}")
        set(hibak "${hibak}" PARENT_SCOPE)
    endif()
endfunction()
# Sets `tartalom` to document $1 with the answer that follows each example of card S, its
# symbol typed (`:S`, also set bold) or piped (`echo S |`), made the program's.
function(peldak)
    foreach(kartya IN LISTS kartyak)
        foreach(jel ":${kartya}\n" ":\\fB${kartya}\\fP\n" ":B<${kartya}>\\n" "echo ${kartya} |")
            set(eleje 0)
            while(1)
                string(SUBSTRING "${tartalom}" ${eleje} -1 maradek)
                string(FIND "${maradek}" "${jel}" hely)
                if(hely LESS 0)
                    break()
                endif()
                math(EXPR eleje "${eleje} + ${hely} + 1")
                string(SUBSTRING "${tartalom}" ${eleje} -1 maradek)
                # The example's answer is the next one, a few lines on.
                string(FIND "${maradek}" "A lap erteke: " hossz)
                if(hossz GREATER_EQUAL 0 AND hossz LESS 120)
                    math(EXPR vege "${eleje} + ${hossz} + 14")
                    string(SUBSTRING "${tartalom}" 0 ${vege} elotte)
                    string(SUBSTRING "${tartalom}" ${vege} -1 utana)
                    string(REGEX REPLACE "^[0-9]+" "${ertek_${kartya}}" utana "${utana}")
                    set(tartalom "${elotte}${utana}")
                endif()
            endwhile()
        endforeach()
    endforeach()
    set(tartalom "${tartalom}" PARENT_SCOPE)
endfunction()
# Writes document $1 of the tree, as `tartalom` holds it, to CEL.
function(ir fajl)
    file(WRITE "${CEL}/${fajl}" "${tartalom}")
endfunction()

# In document FAJL, in each row that matches SOR, whose card is group 1 of JEL, replaces what
# matches MIT by MIRE, in which @ stands for that card's ${ELOTAG}SYMBOL (ertek_ its points,
# nev_ its name); then names the document if its cards are not the program's. With a seventh
# argument, igazit, a replacement shorter than what it replaces is padded with blanks before
# its last character, so that a table's column keeps its width.
function(atir fajl sor jel mit mire elotag)
    file(READ "${forras}/${fajl}" tartalom)
    string(REGEX MATCHALL "${sor}" sorok "${tartalom}")
    set(talalt "")
    foreach(egy IN LISTS sorok)
        string(REGEX MATCH "${jel}" _ "${egy}")
        set(kartya "${CMAKE_MATCH_1}")
        list(APPEND talalt "${kartya}")
        if(DEFINED ${elotag}${kartya})
            string(REPLACE "@" "${${elotag}${kartya}}" csere "${mire}")
            if(ARGV6 STREQUAL "igazit")
                string(REGEX MATCH "${mit}" regi "${egy}")
                string(LENGTH "${regi}" szeles)
                string(LENGTH "${csere}" hossz)
                if(hossz LESS szeles)
                    math(EXPR utolso "${hossz} - 1")
                    math(EXPR hiany "${szeles} - ${hossz}")
                    string(SUBSTRING "${csere}" 0 ${utolso} eleje)
                    string(SUBSTRING "${csere}" ${utolso} 1 vege)
                    string(REPEAT " " ${hiany} kitoltes)
                    set(csere "${eleje}${kitoltes}${vege}")
                endif()
            endif()
            string(REGEX REPLACE "${mit}" "${csere}" uj "${egy}")
            string(REPLACE "${egy}" "${uj}" tartalom "${tartalom}")
        endif()
    endforeach()
    sorrend("${fajl}" "${talalt}")
    set(hibak "${hibak}" PARENT_SCOPE)
    peldak()
    ir("${fajl}")
endfunction()

# README's tables: | `S` | name | points |. The players' guide's table names the cards as the page
# names them.
set(tablasor "\n\\| `.` +\\|[^|\n]*\\| [0-9]+ *\\|")
file(READ "${forras}/README.hu.md" tartalom)
string(REGEX MATCHALL "${tablasor}" sorok "${tartalom}")
foreach(sor IN LISTS sorok)
    string(REGEX MATCH "^\n\\| `(.)` +\\| *([^|\n]*[^ |\n]) *\\|" _ "${sor}")
    set(nev_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# Their points, with at least one blank after them, the column as wide as it stands.
foreach(fajl README.md README.hu.md web/sugo.md)
    atir("${fajl}" "${tablasor}" "^\n\\| `(.)`" "[0-9]+ *\\|$" "@ |" ertek_ igazit)
endforeach()

# The manual's table: .B S, then "name, points".
atir(doc/lapertek.6.in "\n\\.B .\n[^\n]*, [0-9]+\n" "^\n\\.B (.)\n" ", [0-9]+\n$" ", @\n" ertek_)
# Its translation: the entry B<S>, then the entry "name, points", both its msgid and msgstr.
set(bejegyzes "msgid \"B<.>\"\nmsgstr \"B<.>\"\n\n(#[^\n]*\n)*")
string(APPEND bejegyzes "msgid \"[^\"\n]*, [0-9]+\"\nmsgstr \"[^\"\n]*, [0-9]+\"\n")
atir(doc/po/hu.po "${bejegyzes}" "^msgid \"B<(.)>" "(msg(id|str) \"[^\"\n]*, )[0-9]+\"" "\\1@\""
    ertek_)

# Debian's description names the symbols in parentheses.
file(READ "${forras}/debian/control" tartalom)
string(REGEX MATCHALL "\\(.(, .)+\\)" listak "${tartalom}")
list(LENGTH listak n)
if(NOT n EQUAL 1)
    set(hibak "${hibak}\n  debian/control: ${n} lists of symbols in parentheses, not one")
else()
    string(JOIN ", " uj ${kartyak})
    string(REPLACE "${listak}" "(${uj})" tartalom "${tartalom}")
endif()
ir(debian/control)

# The page's cards: each button's symbol, and its name as README.hu.md gives it; the page shows
# no points, and no example.
set(gomb "<button type=\"button\" disabled value=\"(.)\"><span class=\"jel\">.</span> ")
string(APPEND gomb "<span class=\"nev\">[^<]*</span></button>")
atir(web/index.html.in "${gomb}" "${gomb}" "<span class=\"nev\">[^<]*<" "<span class=\"nev\">@<"
    nev_)

if(hibak)
    message(FATAL_ERROR "decks that this script cannot write:${hibak}\n"
        "A card's row, and its name, are written by hand, in the program's order.")
endif()
