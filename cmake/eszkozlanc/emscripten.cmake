# WebAssembly by Debian's emscripten, whose own toolchain file this takes as it is. Its link runs
# node with Debian's acorn, which lies in /usr/share/nodejs: only Debian's own node searches there
# unasked, so the link tells any other node where it is, after what NODE_PATH names already.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER
    "${CMAKE_COMMAND}" -E env --modify NODE_PATH=path_list_append:/usr/share/nodejs)
