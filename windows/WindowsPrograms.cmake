# Every Windows program of kkuuk, tests included, carries the manifest: it asks for UTF-8 as the
# process's code page (FreeType opens fonts by an ANSI name, so a folder named in Hangul needs
# it), for the common controls of version 6 and for per-monitor resolution awareness (v2), so
# the window is laid out and draws its banners at each screen's own resolution.
function(kkuuk_windows_program target)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/windows/program.rc")
endfunction()
