# Runs PROGRAM with "즐" (through EMULATOR, when one is given) and compares what it prints with
# the file EXPECTED, byte for byte.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "즐" OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "exit ${status}; printed:\n${actual}\nexpected:\n${expected}")
endif()
