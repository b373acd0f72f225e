# Runs COMMAND (a list) with its standard streams on files, then prints what it wrote and
# fails as it failed. The browser servers a test starts outlive it and keep the streams they
# inherited: on a pipe of ctest's, ctest would wait for them to end.
execute_process(COMMAND ${COMMAND}
    INPUT_FILE /dev/null OUTPUT_FILE "${LOG}" ERROR_FILE "${LOG}.err" RESULT_VARIABLE status)
file(READ "${LOG}" output)
file(READ "${LOG}.err" errors)
message("${output}${errors}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit ${status}")
endif()
