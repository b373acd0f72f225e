#include "WholeBanner.h"

#include <optional>
#include <utility>

#include "BannerDrawing.h"

namespace kkuuk {
namespace {

// The last whole banner's image, whose memory the next one draws into.
std::optional<BannerImage>& SpareImage() {
    static std::optional<BannerImage> image;
    return image;
}

}  // namespace

bool WriteWholeBanner(std::string_view text, int dpi, const SignWriter& signs,
                      std::string_view lineEnd, std::string& out) {
    if (text.empty() || !signs.WritesInPlace()) {
        return false;
    }
    // Taken out first: a drawing that throws takes the image with it.
    std::optional<BannerImage> used = std::exchange(SpareImage(), std::nullopt);
    BannerDrawing drawing = used ? BannerDrawing(dpi, std::move(*used)) : BannerDrawing(dpi);
    drawing.Append(text);
    BannerImage& image = SpareImage().emplace(drawing.Finish());
    if (drawing.FirstInvalidUtf8()) {
        return false;
    }
    out.resize(BannerBytes(image, signs, lineEnd));
    WriteRowsInPlace(out.data(), image, signs, lineEnd);
    return true;
}

}  // namespace kkuuk
