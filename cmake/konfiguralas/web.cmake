# The program's link for a web page. Included by CMakeLists.txt for an emscripten build.
# In a page, each query is one run of the program: a factory makes a fresh instance of it
# (MODULARIZE), whose main is called when the query comes (callMain), and whose exit status
# comes back when main returns (EXIT_RUNTIME). Its standard streams are the page's own
# functions, each read and write of the C library one call with the whole buffer
# (web/szabvanyos.js), in place of emscripten's file system, which would cost a call a byte
# and most of the JavaScript. The glue evaluates no strings as code, so that the page's
# Content-Security-Policy allows nothing beyond WebAssembly itself. Run by node, as the tests
# run it, it is a program on node's own standard streams (web/node.js). A run needs little
# memory, and a small stack and heap make each fresh instance cheaper to start.
set(node_inditas "${PROJECT_SOURCE_DIR}/web/node.js")
set(szabvanyos "${PROJECT_SOURCE_DIR}/web/szabvanyos.js")
target_link_options(lapertek PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=lapertek -sEXIT_RUNTIME=1
    -sDYNAMIC_EXECUTION=0 -sENVIRONMENT=web,node -sEXPORTED_RUNTIME_METHODS=callMain
    -sTOTAL_STACK=65536 -sINITIAL_MEMORY=1048576 -sMALLOC=emmalloc -sFILESYSTEM=0
    "SHELL:--js-library \"${szabvanyos}\"" "SHELL:--extern-post-js \"${node_inditas}\"")
set_property(TARGET lapertek APPEND PROPERTY LINK_DEPENDS "${node_inditas}" "${szabvanyos}")
