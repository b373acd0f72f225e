# Copies PROGRAM and the fonts\ beside it into a folder named in Hangul, runs it there with "즐"
# (through EMULATOR) and compares what it prints with EXPECTED. FreeType opens the font by an
# ANSI name, which holds Hangul only where the process's code page is UTF-8.
get_filename_component(bin "${PROGRAM}" DIRECTORY)
set(folder "${WORK}/꾸욱 폴더")
file(REMOVE_RECURSE "${folder}")
file(COPY "${PROGRAM}" "${bin}/fonts" DESTINATION "${folder}")
get_filename_component(name "${PROGRAM}" NAME)
execute_process(COMMAND ${EMULATOR} "${folder}/${name}" "즐"
    OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "exit ${status}; ${errors}printed:\n${actual}")
endif()
