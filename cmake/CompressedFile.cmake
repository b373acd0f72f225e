# Man pages and the changelog are installed compressed, as Debian's policy asks; gzip -n keeps
# the name and time out of the archive so that two builds give the same bytes.
find_program(KKUUK_GZIP gzip REQUIRED)

function(kkuuk_install_compressed source destination)
    get_filename_component(name "${source}" NAME)
    get_filename_component(source "${source}" ABSOLUTE)
    set(compressed "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
    add_custom_command(
        OUTPUT "${compressed}"
        COMMAND ${KKUUK_GZIP} -9 -n -c "${source}" > "${compressed}"
        DEPENDS "${source}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "compress_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()
