# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=name [-DICU_DATA_ITEM=ON] -P EmbeddedBytes.cmake
# Writes the bytes of INPUT as a C++ array: extern const unsigned char NAME[], NAME_size. An item
# taken out of ICU's data (ICU_DATA_ITEM) goes without the header of its size that it begins with.
set(offset 0)
if(ICU_DATA_ITEM)
    file(READ "${INPUT}" header LIMIT 2 HEX)
    string(SUBSTRING "${header}" 0 2 low)
    string(SUBSTRING "${header}" 2 2 high)
    math(EXPR offset "0x${high} * 256 + 0x${low}")
endif()
file(READ "${INPUT}" hex OFFSET ${offset} HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
    "// Made by cmake/EmbeddedBytes.cmake from ${INPUT}.\n"
    "#include <cstddef>\n"
    "extern const unsigned char ${NAME}[];\n"
    "extern const std::size_t ${NAME}_size;\n"
    "alignas(8) const unsigned char ${NAME}[] = {\n${bytes}\n};\n"
    "const std::size_t ${NAME}_size = ${size};\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
