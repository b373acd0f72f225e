# The Windows packages' own files beside the programs, with CR LF line ends as Windows editors
# expect, and the portable zip kkuuk-<version>-windows-x64.zip (cpack -G ZIP).
foreach(text IN ITEMS "${PROJECT_SOURCE_DIR}/LICENSE=LICENSE.txt"
                      "${PROJECT_SOURCE_DIR}/windows/README-windows.txt=README-windows.txt")
    string(REGEX REPLACE "=.*" "" source "${text}")
    string(REGEX REPLACE "^[^=]*=" "" name "${text}")
    file(READ "${source}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/windows/${name}" "${content}")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/windows/${name}" DESTINATION .)
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kkuuk)
set(CPACK_PACKAGE_VENDOR "the kkuuk developers")
set(CPACK_PACKAGE_FILE_NAME "kkuuk-${PROJECT_VERSION}-windows-x64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
