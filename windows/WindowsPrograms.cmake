# Every Windows program of kkuuk, tests included, carries the manifest: it asks for UTF-8 as the
# process's code page (FreeType opens fonts by an ANSI name, so a folder named in Hangul needs
# it), for the common controls of version 6 and for per-monitor resolution awareness (v2), so
# the window is laid out at each screen's own resolution (its banners are drawn at 96 dpi).
# The manifest names the project's version.
set(KKUUK_MANIFEST "${PROJECT_BINARY_DIR}/windows/kkuuk.manifest")
configure_file("${PROJECT_SOURCE_DIR}/windows/kkuuk.manifest.in" "${KKUUK_MANIFEST}" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/windows/program.rc.in"
    "${PROJECT_BINARY_DIR}/windows/program.rc" @ONLY)
function(kkuuk_windows_program target)
    target_sources(${target} PRIVATE "${PROJECT_BINARY_DIR}/windows/program.rc")
    set_property(SOURCE "${PROJECT_BINARY_DIR}/windows/program.rc" APPEND PROPERTY
        OBJECT_DEPENDS "${KKUUK_MANIFEST}")
endfunction()

# A program users start carries the application's icon (MAINICON) and a version resource with
# its description.
function(kkuuk_windows_product target description)
    set(KKUUK_PROGRAM ${target})
    set(KKUUK_DESCRIPTION "${description}")
    set(KKUUK_ICON "${PROJECT_SOURCE_DIR}/app/windows/kkuuk.ico")
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}-product.rc")
    configure_file("${PROJECT_SOURCE_DIR}/windows/product.rc.in" "${rc}" @ONLY)
    target_sources(${target} PRIVATE "${rc}")
    set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${KKUUK_ICON}")
endfunction()
