# The faces a stock Debian 12 has once kkuuk's package is installed with what it depends on and
# recommends: Baekmuk (fonts-baekmuk) and DejaVu's core faces (fonts-dejavu-core, which
# libfontconfig1 pulls in through fontconfig-config, and which the package recommends too). kkuuk-banner draws what Galmuri lacks
# from them; the editions that cannot reach them (Windows, the web) carry their glyphs instead.
set(KKUUK_DEBIAN_FACES
    /usr/share/fonts/truetype/baekmuk/batang.ttf
    /usr/share/fonts/truetype/baekmuk/dotum.ttf
    /usr/share/fonts/truetype/baekmuk/gulim.ttf
    /usr/share/fonts/truetype/baekmuk/hline.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf)
# Their licences, shipped wherever their glyphs go.
set(KKUUK_DEBIAN_FACE_LICENCES
    "${CMAKE_CURRENT_LIST_DIR}/../banner/embedded-strike/Baekmuk-LICENSE.txt"
    "${CMAKE_CURRENT_LIST_DIR}/../banner/embedded-strike/DejaVu-LICENSE.txt")

# Writes to output a fontconfig configuration that offers those faces and no other, under the
# system's own rules, so that fontconfig tries them in the order a stock system does.
function(kkuuk_debian_fonts_conf output)
    set(missing)
    set(dirs)
    set(globs)
    foreach(face IN LISTS KKUUK_DEBIAN_FACES)
        if(NOT EXISTS "${face}")
            list(APPEND missing "${face}")
        endif()
        get_filename_component(dir "${face}" DIRECTORY)
        list(APPEND dirs "${dir}")
        string(APPEND globs "      <glob>${face}</glob>\n")
    endforeach()
    if(missing)
        list(JOIN missing "\n  " missing)
        message(FATAL_ERROR "Debian's faces are missing:\n  ${missing}\n"
                            "scripts/setup installs them (fonts-baekmuk fonts-dejavu-core)")
    endif()
    list(REMOVE_DUPLICATES dirs)
    set(dir_elements)
    foreach(dir IN LISTS dirs)
        string(APPEND dir_elements "  <dir>${dir}</dir>\n")
    endforeach()
    get_filename_component(cache "${output}" DIRECTORY)
    string(CONCAT content [=[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- The faces of a stock Debian 12 with kkuuk's package installed, and no other. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
]=] "${dir_elements}" "  <cachedir>${cache}/fontconfig-cache</cachedir>\n" [=[
  <selectfont>
    <acceptfont>
]=] "${globs}" [=[
    </acceptfont>
    <rejectfont><glob>*</glob></rejectfont>
  </selectfont>
</fontconfig>
]=])
    # Rewritten only when it changes, so that what is made from it is not made again.
    file(CONFIGURE OUTPUT "${output}" CONTENT "${content}" @ONLY)
endfunction()
