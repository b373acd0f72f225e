# cmake -DPAGES="…" -DLOCPATH=dir -DLOCALE=ko_KR.UTF-8 -DMAN=man -P ManualWarnings.cmake
# fails when man, formatting a page for an 80-column terminal in LOCALE, warns of anything.
foreach(page IN LISTS PAGES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${LOCPATH} LC_ALL=${LOCALE} MANWIDTH=80
                            ${MAN} --warnings -E UTF-8 -l ${page}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${page}: ${warnings}")
    endif()
endforeach()
