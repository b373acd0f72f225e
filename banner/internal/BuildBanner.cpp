/*
 * Draws a text to a finished image, then hands its 13 rows to the view.
 */
#include "BuildBanner.h"

#include "BannerDrawing.h"
#include "GlyphSource.h"
#include "Signs.h"

namespace kkuuk {

void BuildBanner(std::string_view text, OutputView& view, int dpi) {
    // An empty text does not even open the font.
    if (!text.empty()) {
        BuildBanner(text, view, dpi, GlyphSource::Shared());
    }
}

void BuildBanner(std::string_view text, OutputView& view, int dpi, GlyphSource& glyphs) {
    if (text.empty()) {
        return;
    }
    BannerDrawing drawing(dpi, glyphs);
    drawing.Append(text);
    const BannerImage image = drawing.Finish();
    // Cleared only once the drawing is finished, so a FontError thrown on the way leaves the view
    // as it was.
    view.Clear();
    static const SignWriter writer(kInk, kPaper);
    const std::size_t size = image.RowSize(writer);
    view.ExpectLines(kBannerRows, size);
    std::string line;
    for (int row = 1; row <= kBannerRows; ++row) {
        // Without room from the view, or with a writer that cannot write in place, the row goes
        // through line, whose memory serves all rows.
        if (char* room = writer.WritesInPlace() ? view.LineRoom(size) : nullptr) {
            image.WriteRow(room, row, writer);
        } else {
            image.WriteRow(line, row, writer);
            view.AppendLine(line);
        }
    }
}

}  // namespace kkuuk
