/*
 * Puts the banner's text into the box, through BannerRows when the box has one, and turns too wide
 * a banner away by exception before its size is passed on.
 */
#include "MemoView.h"

#include <QPlainTextEdit>
#include <stdexcept>
#include <string>

#include "BannerRows.h"
#include "messages/Translation.h"

// text must end with kLineEnd, as the suffix is cut unchecked.
void MemoBox::Show(std::string_view text, bool replace) {
    // The box keeps no line break after its last line.
    text.remove_suffix(kLineEnd.size());
    const QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (BannerRows* rows = BannerRows::Of(*memo_)) {
        rows->Show(lines, replace);
    } else if (replace) {
        memo_->setPlainText(lines);
    } else {
        memo_->appendPlainText(lines);
    }
}

void MemoView::ExpectLines(int lines, std::size_t size) {
    // Dividing by the bytes of kInk turns size into signs; 1,000,000 pass and 1,000,001 throw.
    if (const std::size_t signs = size / kkuuk::kInk.size(); signs > kWidestBanner) {
        throw std::length_error(
            kkuuk::Translate("The banner of this text would be %s signs wide, and the window shows "
                             "banners of up to %s signs; kkuuk-banner makes wider ones.",
                             {std::to_string(signs), std::to_string(kWidestBanner)}));
    }
    collected_.ExpectLines(lines, size);
}
