# Runs COMMAND (a list, through EMULATOR) with the Wine prefix's screen at DPI dots per inch
# (LogPixels), and sets it back to 96 however the command ends. Runs alone: the prefix is shared.
set(key "HKCU\\Control Panel\\Desktop")
execute_process(COMMAND ${EMULATOR} reg add "${key}" /v LogPixels /t REG_DWORD /d ${DPI} /f
    OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${EMULATOR} ${COMMAND} INPUT_FILE /dev/null RESULT_VARIABLE status)
execute_process(COMMAND ${EMULATOR} reg add "${key}" /v LogPixels /t REG_DWORD /d 96 /f
    OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit ${status} at ${DPI} dpi")
endif()
