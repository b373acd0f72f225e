# Runs COMMAND (a list) with its standard streams on files, then prints what it wrote and
# fails as it failed. The browser servers a test starts outlive it and keep the streams they
# inherited: on a pipe of ctest's, ctest would wait for them to end.
execute_process(COMMAND ${COMMAND}
    INPUT_FILE /dev/null OUTPUT_FILE "${LOG}" ERROR_FILE "${LOG}.err" RESULT_VARIABLE status)
# Shown as written: message() would read "${" and backslashes in the output as its own syntax.
execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${LOG}" "${LOG}.err")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit ${status}")
endif()
