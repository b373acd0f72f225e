# Reads TForm1's form description, ui/Unit1.ui, for the generators of the windows that are not
# built by Qt's uic: include this file, call form_read(PATH), then the readers below.

function(form_read path)
    file(READ "${path}" ui)
    set(form_ui "${ui}" PARENT_SCOPE)
    set(form_path "${path}" PARENT_SCOPE)
endfunction()

# out = left;top;width;height of the widget called name, in pixels at 96 dpi.
function(form_rect name out)
    string(REGEX MATCH "name=\"${name}\">[ \r\n]*<property name=\"geometry\">[ \r\n]*<rect><x>([0-9]+)</x><y>([0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height></rect>"
        found "${form_ui}")
    if(NOT found)
        message(FATAL_ERROR "${form_path} gives no geometry for ${name}")
    endif()
    set(${out} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()

# out = the string property of the widget called name (the first such property after it).
function(form_string name property out)
    string(REGEX MATCH "name=\"${name}\">.*" rest "${form_ui}")
    string(REGEX MATCH "<property name=\"${property}\"[^>]*>[ \r\n]*<string>([^<]*)</string>" found "${rest}")
    if(NOT found)
        message(FATAL_ERROR "${form_path} gives no ${property} for ${name}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# out = the widgets that take the focus, in their tab order.
function(form_tab_order out)
    string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" stops "${form_ui}")
    list(TRANSFORM stops REPLACE "</?tabstop>" "")
    if(NOT stops)
        message(FATAL_ERROR "${form_path} gives no tab order")
    endif()
    set(${out} ${stops} PARENT_SCOPE)
endfunction()
