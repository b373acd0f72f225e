# scripts/check-layers over a tree whose folders reach up: it fails and names each such line,
# and no other.
execute_process(COMMAND "${CHECK}" "${TREE}" RESULT_VARIABLE status ERROR_VARIABLE refusals)
if(status EQUAL 0)
    message(FATAL_ERROR "check-layers passed a tree that reaches up")
endif()
set(expected
    "system/Digest.h:3: system/ may not include banner/Banner.h: banner/ is above it (it uses none)"
    "cli/Printer.cpp:3: calls into JavaScript belong in cli/WebAssemblyHost.cpp"
    "cli/Printer.cpp:5: ../ui/Unit1.h is named through .., not from the root"
    "cli/Printer.cpp:6: cli/ may not include app/Application.h: app/ is above it (it uses banner/, system/)"
    "cli/Printer.cpp:8: banner/internal/Glyph.h is the engine's own; outside banner/ include banner/Banner.h"
    "cli/Printer.cpp:11: calls into JavaScript belong in cli/WebAssemblyHost.cpp"
    "platform/Browser.cpp:2: platform/ may not include ui/Unit1.h: ui/ is above it (it uses system/)"
    "check-layers: 7 line(s) reach up")
foreach(line IN LISTS expected)
    string(FIND "${refusals}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "check-layers did not say \"${line}\"; it said:\n${refusals}")
    endif()
endforeach()
string(REGEX MATCHALL "\n" lines "${refusals}")
list(LENGTH lines count)
if(NOT count EQUAL 8)
    message(FATAL_ERROR "check-layers refused other lines too:\n${refusals}")
endif()
