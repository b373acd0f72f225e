# Writes the form description of TForm1 for Windows from ui/Unit1.ui, so that both windows
# come from one design:
#   FORM_RC      the dialog resource: the controls, their captions, styles and tab order
#   FORM_LAYOUT  the places and sizes in pixels at 96 dpi, which a dialog resource cannot hold
#                exactly (its units follow the font)
# Usage: cmake -DUI=Unit1.ui -DHOST=name -DFORM_RC=out.rc -DFORM_LAYOUT=out.h -P GenerateForm.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../FormDescription.cmake")
form_read("${UI}")

# Nominal dialog units for the resource, at the base units of 9 pt Gulim (6 × 12 pixels).
function(dialog_units rect out)
    set(units)
    foreach(pixels IN LISTS rect)
        math(EXPR unit "(${pixels} * 2 + 1) / 3")
        list(APPEND units ${unit})
    endforeach()
    list(JOIN units ", " units)
    set(${out} "${units}" PARENT_SCOPE)
endfunction()

form_rect(TForm1 form)
form_string(TForm1 windowTitle caption)
form_string(Edit1 text edit_text)
form_string(Button1 text button_text)
form_string(Label1 text label_text)
form_string(Edit1 imeName edit_ime)
form_string(Memo1 imeName memo_ime)
string(REPLACE "%1" "${HOST}" label_text "${label_text}")

set(layout "// Generated from Unit1.ui by GenerateForm.cmake.\n#pragma once\n\n#include \"ui/windows/FormLayout.h\"\n#include \"ui/windows/Unit1Ids.h\"\n\n")
string(APPEND layout "inline constexpr FormLayout kForm1Layout{\n")
list(JOIN form ", " form_pixels)
string(APPEND layout "    {${form_pixels}},\n    {{\n")
foreach(control IN ITEMS Edit1 Button1 Memo1 Label1)
    form_rect(${control} rect)
    list(JOIN rect ", " pixels)
    string(TOUPPER "IDC_${control}" id)
    string(APPEND layout "        {${id}, {${pixels}}},\n")
    dialog_units("${rect}" units_${control})
endforeach()
string(APPEND layout "    }},\n};\n\n// The input method each text box asks for when it receives the focus.\n")
string(APPEND layout "inline constexpr wchar_t kEdit1ImeName[] = L\"${edit_ime}\";\n")
string(APPEND layout "inline constexpr wchar_t kMemo1ImeName[] = L\"${memo_ime}\";\n")
file(WRITE "${FORM_LAYOUT}" "${layout}")

list(SUBLIST form 2 2 form_size)
dialog_units("0;0;${form_size}" form_units)
file(WRITE "${FORM_RC}" "// Generated from Unit1.ui by GenerateForm.cmake.
#pragma code_page(65001)
#include <windows.h>
#include \"ui/windows/Unit1Ids.h\"

IDD_FORM1 DIALOGEX ${form_units}
STYLE DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION \"${caption}\"
FONT 9, \"굴림\", 400, 0, 0  // normal weight, upright, ANSI_CHARSET
BEGIN
    CONTROL \"${edit_text}\", IDC_EDIT1, \"Edit\", ES_AUTOHSCROLL | WS_TABSTOP, ${units_Edit1}, WS_EX_CLIENTEDGE
    CONTROL \"${button_text}\", IDC_BUTTON1, \"Button\", BS_PUSHBUTTON | WS_TABSTOP, ${units_Button1}
    CONTROL \"\", IDC_MEMO1, \"Edit\", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP, ${units_Memo1}, WS_EX_CLIENTEDGE
    CONTROL \"${label_text}\", IDC_LABEL1, \"Static\", SS_LEFT | SS_NOTIFY, ${units_Label1}
END
")
