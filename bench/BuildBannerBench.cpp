// BuildBanner into memory, beside a memcpy of the bytes it produces: the limit no conversion
// can beat. Cold runs start from a fresh glyph source (font opened, nothing rasterised), warm
// runs reuse the process's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuildBanner.h"
#include "FontFiles.h"
#include "GlyphSource.h"

namespace {

const std::string kJeul = "즐";
const std::string kWide = std::string(250, 'M') + "꾸욱";  // just over 3000 px

std::size_t BannerBytes(const std::string& text) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(text, view);
    std::size_t bytes = 0;
    for (const std::string& line : view.Lines()) {
        bytes += line.size();
    }
    return bytes;
}

void Warm(benchmark::State& state, const std::string& text) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(text, view);
    for (auto _ : state) {
        kkuuk::BuildBanner(text, view);
        benchmark::DoNotOptimize(view.Lines().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BannerBytes(text)));
}

void Cold(benchmark::State& state, const std::string& text) {
    const std::string fontPath = kkuuk::MainFontPath();
    kkuuk::MemoryView view;
    for (auto _ : state) {
        kkuuk::GlyphSource glyphs(fontPath);
        kkuuk::BuildBanner(text, view, kkuuk::kDefaultDpi, glyphs);
        benchmark::DoNotOptimize(view.Lines().data());
    }
}

void Memcpy(benchmark::State& state, const std::string& text) {
    const std::size_t bytes = BannerBytes(text);
    const std::vector<char> source(bytes, '\x01');
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK_CAPTURE(Warm, jeul, kJeul);
BENCHMARK_CAPTURE(Memcpy, jeul, kJeul);
BENCHMARK_CAPTURE(Warm, wide, kWide);
BENCHMARK_CAPTURE(Memcpy, wide, kWide);
BENCHMARK_CAPTURE(Cold, jeul, kJeul);
BENCHMARK_CAPTURE(Cold, wide, kWide);

}  // namespace

BENCHMARK_MAIN();
