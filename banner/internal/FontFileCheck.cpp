/*
 * Checks that FreeType can find every table listed in an sfnt font's own directory, and throws
 * FontError at the first it cannot. CheckTablesAreWhole reads the directory through FileReader,
 * straight from the file, because the face's own list may already lack the dropped tables. Each
 * tag found there is then looked up in the face.
 */
#include "FontFileCheck.h"

#include "FontFace.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

// Big-endian numbers of the whole file, read through FreeType's own stream.
class FileReader {
public:
    FileReader(FT_Face face, const std::string& path) : face_(face), path_(path) {}

    // Table tag 0 makes FreeType count offset from the start of the file. At most 4 bytes fit the
    // buffer; the two bytes 01 02 give 0x0102, or 258.
    FT_ULong Read(FT_Long offset, FT_ULong bytes) const {
        FT_Byte buffer[4] = {};
        FT_ULong length = bytes;
        if (const FT_Error error =
                FreeType::Get().LoadSfntTable(face_, 0, offset, buffer, &length)) {
            throw FontError(Translate("Cannot load font '%s': %s",
                                      {path_, Translate("its table directory is cut short (%s)",
                                                        {FreeTypeErrorText(error)})}));
        }
        FT_ULong value = 0;
        for (FT_ULong i = 0; i < bytes; ++i) {
            value = (value << 8) | buffer[i];
        }
        return value;
    }

private:
    FT_Face face_;
    const std::string& path_;
};

constexpr FT_ULong kCollectionTag = FT_MAKE_TAG('t', 't', 'c', 'f');

std::string TagName(FT_ULong tag) {
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>((tag >> shift) & 0xFF);
        // Bytes outside printable ASCII become '?', so a damaged tag still gives a readable
        // message; 0x676C7966 gives "glyf".
        name += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return name;
}

}  // namespace

void CheckTablesAreWhole(FT_Face face, const std::string& path, int index) {
    // Other formats have no such table directory to check.
    if (!FT_IS_SFNT(face)) {
        return;
    }
    const FileReader file(face, path);
    // A collection lists where each face's own directory begins.
    const FT_Long directory =
        file.Read(0, 4) == kCollectionTag ? static_cast<FT_Long>(file.Read(12 + 4 * index, 4)) : 0;
    // The count follows the four-byte version. Records of 16 bytes start at byte 12, tag first, so
    // the third tag lies at directory + 44.
    const FT_ULong tables = file.Read(directory + 4, 2);
    for (FT_ULong i = 0; i < tables; ++i) {
        const FT_ULong tag = file.Read(directory + 12 + 16 * static_cast<FT_Long>(i), 4);
        FT_ULong length = 0;
        // With no buffer and a length of 0, FreeType reports the table's size and copies nothing.
        if (const FT_Error error = FreeType::Get().LoadSfntTable(face, tag, 0, nullptr, &length)) {
            throw FontError(Translate(
                "Cannot load font '%s': %s",
                {path, Translate("its %s table lies past the end of the file, which is cut "
                                 "short (%s)",
                                 {TagName(tag), FreeTypeErrorText(error)})}));
        }
    }
}

}  // namespace kkuuk
