# cmake -DOUTPUT=file.cpp -DLANGUAGES="ko;…" -DCATALOGUES="ko.mo;…" -P EmbedCatalogues.cmake
# writes the compiled catalogues as the table EmbeddedCatalogues() returns.
set(arrays "")
set(entries "")
foreach(language catalogue IN ZIP_LISTS LANGUAGES CATALOGUES)
    file(READ "${catalogue}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX REPLACE "(('[^']+',){16})" "\\1\n    " bytes "${bytes}")
    string(MAKE_C_IDENTIFIER "k_${language}" name)
    string(APPEND arrays "constexpr char ${name}[] = {\n    ${bytes}};\n")
    string(APPEND entries "    EmbeddedCatalogue{\"${language}\", {${name}, sizeof ${name}}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "#include \"messages/EmbeddedCatalogues.h\"

#include <array>

namespace kkuuk {
namespace {

${arrays}
constexpr std::array kCatalogues{
${entries}};

}  // namespace

std::span<const EmbeddedCatalogue> EmbeddedCatalogues() {
    return kCatalogues;
}

}  // namespace kkuuk
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
