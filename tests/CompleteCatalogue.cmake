# cmake -DCATALOGUE=po/ko.po -DTEMPLATE=kkuuk.pot -DMSGFMT=… -DMSGCMP=… -P CompleteCatalogue.cmake
# fails unless the catalogue passes msgfmt --check and translates every message of the template,
# none of them fuzzy.
execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${CATALOGUE}
                RESULT_VARIABLE status ERROR_VARIABLE statistics)
if(NOT status EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    message(FATAL_ERROR "${CATALOGUE}: ${statistics}")
endif()
execute_process(COMMAND ${MSGCMP} ${CATALOGUE} ${TEMPLATE} RESULT_VARIABLE status
                ERROR_VARIABLE missing)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CATALOGUE} lacks messages of the sources (scripts/update-po adds them):\n${missing}")
endif()
