# Runs PROGRAM (through EMULATOR) as a Windows console user would: input in code page 949 from
# a Korean system and in UTF-16, /? for help, a folder as input, a reader that goes away and a
# full disk.
# Usage: cmake -DPROGRAM=… -DEMULATOR=… -DFIXTURES=… -P ConsoleHabits.cmake
set(failures "")
macro(fail what)
    string(APPEND failures "${what}: exit ${status}, printed\n${out}\nwith errors\n${err}\n")
endmacro()
file(READ "${FIXTURES}/jeul.banner" jeul)

# Wine takes the system's code page from the locale: Korean gives code page 949.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=ko_KR.UTF-8 ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${FIXTURES}/jeul-utf8-and-cp949.txt"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT (status EQUAL 0 AND out STREQUAL "${jeul}\n${jeul}\n${jeul}" AND err STREQUAL ""))
    fail("UTF-8 with and without a byte-order mark, and code page 949")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=ko_KR.UTF-8 ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${FIXTURES}/neither-utf8-nor-cp949.txt"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# A Korean display language (Wine's, from the locale) gives the messages in Korean; the others
# below run in English.
if(NOT (status EQUAL 1 AND err STREQUAL
        "kkuuk-banner: 1번째 줄: 바이트 오프셋 0에 올바르지 않은 UTF-8이 있습니다\n"))
    fail("a line valid in neither is refused, in Korean")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=ko_KR.UTF-8 ${EMULATOR} "${PROGRAM}" --dpi
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected "kkuuk-banner: --dpi 옵션에는 값이 필요합니다
kkuuk-banner: 'kkuuk-banner --help'로 도움말을 볼 수 있습니다\n")
if(NOT (status EQUAL 2 AND err STREQUAL expected))
    fail("a usage error, in Korean")
endif()

# UTF-16 after its byte-order mark, either byte order, CR LF or LF; an unpaired surrogate is
# its line's error alone.
foreach(file IN ITEMS jeul-utf16le-crlf.txt jeul-utf16be-lf.txt)
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${FIXTURES}/${file}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT (status EQUAL 0 AND out STREQUAL "${jeul}\n${jeul}" AND err STREQUAL ""))
        fail("UTF-16 in ${file}")
    endif()
endforeach()
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${FIXTURES}/utf16le-unpaired-surrogate.txt"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT (status EQUAL 1 AND out STREQUAL "${jeul}\n${jeul}" AND
        err STREQUAL "kkuuk-banner: line 2: invalid UTF-8 at byte offset 1\n"))
    fail("an unpaired surrogate in UTF-16")
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" /? OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE status)
if(NOT (status EQUAL 0 AND out MATCHES "^Usage: kkuuk-banner" AND out MATCHES "--ink \"#\""
        AND out MATCHES "OutputEncoding = \\[Text.UTF8Encoding\\]::new"))
    fail("/? prints the help")
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -- /? OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE status)
if(NOT (status EQUAL 0 AND out MATCHES "^[□■]+\n"))
    fail("after -- /? is a text")
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${FIXTURES}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT (status EQUAL 1 AND err STREQUAL "kkuuk-banner: cannot read standard input: Is a directory\n"))
    fail("a folder as input")
endif()

# A reader that goes away and a full disk, for a banner of one write and for one of many: 300
# signs a line is more than a pipe holds, 1,500 far more than the writer's buffer.
foreach(count IN ITEMS 300 1500)
    string(REPEAT "즐" ${count} wide)
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "${wide}" COMMAND head -c 1
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT (err STREQUAL "kkuuk-banner: cannot write standard output: Broken pipe\n"))
        fail("a reader that goes away from ${count} × 즐")
    endif()
endforeach()
foreach(count IN ITEMS 1 1500)
    string(REPEAT "즐" ${count} wide)
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "${wide}" OUTPUT_FILE /dev/full
        ERROR_VARIABLE err RESULT_VARIABLE status)
    set(out "")
    if(NOT (status EQUAL 1 AND
            err STREQUAL "kkuuk-banner: cannot write standard output: No space left on device\n"))
        fail("a full disk under ${count} × 즐")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
