# Writes the web edition's window from TForm1's form description, so that the page, the Qt
# window and the Win32 dialog come from one design:
#   PAGE    index.html: the controls in their tab order with their captions and initial text
#   LAYOUT  form1-layout.css: the window's places and sizes, for a screen wide enough to hold it
#   STYLE   form1.css from STYLE_TEMPLATE: the look, and the touch layout below that width
# Usage: cmake -DUI=Unit1.ui -DTEMPLATE=index.html.in -DSTYLE_TEMPLATE=form1.css.in -DHOST=name
#              -DPAGE=index.html -DLAYOUT=form1-layout.css -DSTYLE=form1.css -P GeneratePage.cmake
# The form's strings are XML text, which HTML takes as it stands, entities included.
include("${CMAKE_CURRENT_LIST_DIR}/../ui/FormDescription.cmake")
form_read("${UI}")

form_string(Edit1 text EDIT1_TEXT)
form_string(Button1 text BUTTON1_TEXT)
form_string(Label1 text LABEL1_TEXT)
string(REPLACE "%1" "${HOST}" LABEL1_TEXT "${LABEL1_TEXT}")

set(markup_Edit1 "<label class=\"hidden-caption\" for=\"Edit1\">글</label>
<input id=\"Edit1\" type=\"text\" value=\"${EDIT1_TEXT}\" autocomplete=\"off\" spellcheck=\"false\" lang=\"ko\" autofocus>")
set(markup_Button1 "<button id=\"Button1\" type=\"button\">${BUTTON1_TEXT}</button>")
set(markup_Memo1 "<label class=\"hidden-caption\" for=\"Memo1\">현수막</label>
<textarea id=\"Memo1\" wrap=\"off\" spellcheck=\"false\" autocomplete=\"off\" lang=\"ko\" aria-describedby=\"BannerDescription\"></textarea>")

# The tab stops in their order, then the credit, which is a link the keyboard reaches last.
form_tab_order(stops)
set(controls)
foreach(stop IN LISTS stops)
    if(NOT DEFINED markup_${stop})
        message(FATAL_ERROR "${UI}: the page has no control for the tab stop ${stop}")
    endif()
    string(APPEND controls "${markup_${stop}}\n")
endforeach()
string(APPEND controls "<a id=\"Label1\" href=\"https://${HOST}/\" target=\"_blank\" rel=\"noopener noreferrer\">${LABEL1_TEXT}</a>")
set(FORM1_CONTROLS "${controls}")
set(KKUUK_DISTRIBUTOR_HOST "${HOST}")
configure_file("${TEMPLATE}" "${PAGE}" @ONLY)

# Wide enough for the form and the margins around it, with a mouse: below that or on a touch
# screen, the touch layout.
form_rect(TForm1 form)
list(GET form 2 form_width)
list(GET form 3 form_height)
math(EXPR wide "${form_width} + 17")
set(css "/* Generated from Unit1.ui by GeneratePage.cmake. */\n@media (min-width: ${wide}px) and (not (pointer: coarse)) {\n")
string(APPEND css "    #Frame { width: ${form_width}px; margin: 8px auto; }\n")
string(APPEND css "    #Form1 { width: ${form_width}px; height: ${form_height}px; }\n")
string(APPEND css "    #Form1 > :not(.hidden-caption) { position: absolute; }\n")
foreach(control IN ITEMS Edit1 Button1 Memo1)
    form_rect(${control} rect)
    list(GET rect 0 left)
    list(GET rect 1 top)
    list(GET rect 2 width)
    list(GET rect 3 height)
    string(APPEND css "    #${control} { left: ${left}px; top: ${top}px; width: ${width}px; height: ${height}px; }\n")
endforeach()
# The credit sizes itself to its caption, as the form's label does.
form_rect(Label1 rect)
list(GET rect 0 left)
list(GET rect 1 top)
list(GET rect 3 height)
string(APPEND css "    #Label1 { left: ${left}px; top: ${top}px; height: ${height}px; }\n}\n")
file(WRITE "${LAYOUT}" "${css}")
math(EXPR NARROW_MAX "${wide} - 1")
set(NARROW_MAX "${NARROW_MAX}.98")
configure_file("${STYLE_TEMPLATE}" "${STYLE}" @ONLY)
