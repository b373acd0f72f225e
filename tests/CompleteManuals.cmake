# cmake -DCATALOGUE=po/man/ko.po -DPAGES="app/kkuuk.1;…" -DWORK=dir -DPO4A_UPDATEPO=… -DMSGFMT=…
#       -P CompleteManuals.cmake
# fails unless the manuals' catalogue translates every paragraph of the English pages as they are
# now: a copy of it is brought up to date with them, and must have nothing untranslated or fuzzy.
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${CATALOGUE}" NAME)
file(COPY_FILE "${CATALOGUE}" "${WORK}/${name}")
set(masters "")
foreach(page IN LISTS PAGES)
    list(APPEND masters -m "${page}")
endforeach()
execute_process(COMMAND ${PO4A_UPDATEPO} -f man ${masters} -M UTF-8 -p "${WORK}/${name}"
                        --msgid-bugs-address maintainers@kkuuk.test
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "po4a-updatepo failed: ${errors}")
endif()
execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null "${WORK}/${name}"
                RESULT_VARIABLE status ERROR_VARIABLE statistics)
if(NOT status EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    message(FATAL_ERROR "${CATALOGUE} is behind the English manuals (scripts/update-po brings "
                        "it up to date, to be translated): ${statistics}")
endif()
