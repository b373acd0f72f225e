// The engine's entry for the page: BuildBanner behind one C function, its view and its failures
// handed to JavaScript.
#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <string_view>

#include "banner/BuildBanner.h"
#include "banner/OutputView.h"

namespace {

// The page sets Module.kkuukView before each call; these reach it.
EM_JS(void, ClearPageView, (), { Module.kkuukView.clear(); });
EM_JS(void, AppendPageLine, (const char* line, std::size_t size),
      { Module.kkuukView.appendLine(UTF8ToString(line, size)); });
EM_JS(void, FailPageView, (const char* message), { Module.kkuukView.fail(UTF8ToString(message)); });

class PageView final : public kkuuk::OutputView {
public:
    void Clear() override { ClearPageView(); }
    void AppendLine(std::string_view line) override { AppendPageLine(line.data(), line.size()); }
};

}  // namespace

// An exception must not cross into JavaScript, where it arrives as a bare number: its message
// goes to the view instead.
extern "C" EMSCRIPTEN_KEEPALIVE void kkuuk_build_banner(const char* text, std::size_t size) {
    PageView view;
    try {
        kkuuk::BuildBanner(std::string_view(text, size), view);
    } catch (const std::exception& error) {
        FailPageView(error.what());
    }
}
