# The Windows packages' own files beside the programs, with CR LF line ends as Windows editors
# expect: kkuuk's licence, the licences of Baekmuk and DejaVu, whose glyphs the programs carry in
# their strike, and the notes for Windows users. scripts/windows --package zips what the install
# rules lay out and makes the installer from the same files.
set(texts "${PROJECT_SOURCE_DIR}/LICENSE=LICENSE.txt"
          "${PROJECT_SOURCE_DIR}/windows/README-windows.txt=README-windows.txt")
file(GLOB strike_licences "${PROJECT_SOURCE_DIR}/banner/embedded-strike/*-LICENSE.txt")
foreach(licence IN LISTS strike_licences)
    get_filename_component(name "${licence}" NAME)
    string(REGEX REPLACE "^(.*)-LICENSE\\.txt$" "LICENSE-\\1.txt" name "${name}")
    list(APPEND texts "${licence}=${name}")
endforeach()
foreach(text IN LISTS texts)
    string(REGEX REPLACE "=.*" "" source "${text}")
    string(REGEX REPLACE "^[^=]*=" "" name "${text}")
    file(READ "${source}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/windows/${name}" "${content}")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/windows/${name}" DESTINATION .)
endforeach()
