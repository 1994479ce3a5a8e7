# The Windows program's resources. Included by CMakeLists.txt for a Windows build.
# A double-clicked program's window stays until Enter; the exe carries its version
# information and a manifest, both written from this project's version.
enable_language(RC)
# The manifest names the processor that the exe is for, where Windows has a name for it, and
# none otherwise. MSVC tells the target's; CMAKE_SYSTEM_PROCESSOR is the host's there.
set(processzor "${CMAKE_CXX_COMPILER_ARCHITECTURE_ID}")
if(NOT processzor)
    set(processzor "${CMAKE_SYSTEM_PROCESSOR}")
endif()
string(TOLOWER "${processzor}" processzor)
set(LAPERTEK_PROCESSZOR "")
if(processzor MATCHES "^(x64|x86_64|amd64)$")
    set(LAPERTEK_PROCESSZOR amd64)
elseif(processzor MATCHES "^(x86|i[3-6]86)$")
    set(LAPERTEK_PROCESSZOR x86)
elseif(processzor MATCHES "^(arm64|aarch64)$")
    set(LAPERTEK_PROCESSZOR arm64)
endif()
if(LAPERTEK_PROCESSZOR)
    set(LAPERTEK_PROCESSZOR_JEGYZEK " processorArchitecture=\"${LAPERTEK_PROCESSZOR}\"")
endif()
configure_file(src/lapertek.exe.manifest.in lapertek.exe.manifest @ONLY)
if(MSVC)
    # The MSVC linker writes a manifest of its own and merges this one into it.
    set(LAPERTEK_JEGYZEK_RC "")
    target_sources(lapertek PRIVATE "${PROJECT_BINARY_DIR}/lapertek.exe.manifest")
else()
    set(LAPERTEK_JEGYZEK_RC
        "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"lapertek.exe.manifest\"")
endif()
configure_file(src/lapertek.rc.in lapertek.rc @ONLY)
target_sources(lapertek PRIVATE src/ablak_windows.cpp "${PROJECT_BINARY_DIR}/lapertek.rc")
