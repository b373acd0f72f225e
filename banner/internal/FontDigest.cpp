#include "FontDigest.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FontError.h"
#include "system/Sha256.h"

namespace kkuuk {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string FontFileSha256(FT_Face face, const std::string& path) {
    Sha256 digest;
    if (const FT_Stream stream = face->stream; stream->base) {
        digest.Update(std::string_view(reinterpret_cast<const char*>(stream->base), stream->size));
        return digest.HexDigest();
    }
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw FontError("Cannot load font '" + path + "': " + std::strerror(errno));
    }
    std::string chunk(std::size_t{1} << 20, '\0');
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        digest.Update(std::string_view(chunk).substr(0, count));
    }
    if (std::ferror(file.get())) {
        throw FontError("Cannot load font '" + path + "': " + std::strerror(errno));
    }
    return digest.HexDigest();
}

void CheckFontDigest(FT_Face face, const std::string& path, std::string_view expectedSha256) {
    if (FontFileSha256(face, path) != expectedSha256) {
        throw FontError("Cannot load font '" + path +
                        "': its contents are damaged (the file is not the Galmuri11.ttf this "
                        "program was built with)");
    }
}

}  // namespace kkuuk
