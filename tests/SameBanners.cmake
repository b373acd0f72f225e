# Gives the lines of INPUT to PROGRAM (through EMULATOR, when one is given) and to REFERENCE, a
# native kkuuk-banner that draws with the faces the fontconfig configuration FONTS_CONF offers,
# and compares their banners byte for byte. The reference must draw every character: one it
# draws as the missing-glyph box would prove nothing.
set(ENV{FONTCONFIG_FILE} "${FONTS_CONF}")
execute_process(COMMAND "${REFERENCE}" INPUT_FILE "${INPUT}" OUTPUT_VARIABLE expected
                ERROR_VARIABLE missing RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT missing STREQUAL "")
    message(FATAL_ERROR "${REFERENCE} (exit ${status}) with ${FONTS_CONF}: ${missing}")
endif()
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${INPUT}" OUTPUT_VARIABLE actual
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited ${status}")
endif()
if(actual STREQUAL expected)
    return()
endif()

# One banner a line of INPUT, an empty line between two: name the first text that differs.
file(STRINGS "${INPUT}" texts ENCODING UTF-8)
string(REPLACE "\n\n" ";" expected_banners "${expected}")
string(REPLACE "\n\n" ";" actual_banners "${actual}")
list(LENGTH texts count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET texts ${i} text)
    list(GET expected_banners ${i} want)
    set(got "(nothing)")
    list(LENGTH actual_banners printed)
    if(i LESS printed)
        list(GET actual_banners ${i} got)
    endif()
    if(NOT got STREQUAL want)
        message(NOTICE "${PROGRAM} printed:\n${got}\n${REFERENCE} printed:\n${want}")
        message(FATAL_ERROR "The banners of '${text}' differ")
    endif()
endforeach()
message(FATAL_ERROR "The banners differ after the last text:\n${actual}")
