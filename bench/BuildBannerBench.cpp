// BuildBanner into memory, beside a memcpy of the bytes it produces: the limit no conversion
// can beat. Warm runs write into the view the windows use, made anew for each banner as a click
// makes it, with a box that only takes the text (the window's own layout of it is
// kkuuk_window_bench's to time); WarmLines into the tests' view of separate lines. Cold runs draw a
// process's first banner as the programs do (the built-in strike opened, the font's path found,
// nothing drawn yet), and at 120 dpi from the font file; warm runs reuse the process's glyph
// source. Missing runs draw characters no face has, each new to the process, beside as many ASCII
// characters. After the table come each warm conversion's time as a multiple of its memcpy and a
// missing character's as a multiple of an ASCII one's, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "banner/internal/BuildBanner.h"
#include "banner/internal/CollectedView.h"
#include "banner/internal/EmbeddedStrike.h"
#include "banner/internal/FontFiles.h"
#include "banner/internal/GlyphSource.h"
#include "banner/internal/Utf8.h"
#include "tests/support/MemoryView.h"

namespace {

// Galmuri's M is 10 px wide and its syllables 12 px.
const std::string kJeul = "즐";
const std::string kWide = std::string(250, 'M') + "꾸욱";      // 2524 px
const std::string kNearEdge = std::string(297, 'M') + "꾸욱";  // 2994 px: all on the surface
const std::string kPastEdge = std::string(330, 'M') + "꾸욱";  // 3324 px: 325 columns past it
// A chat line of 430 characters, as bench/npm-banner times it in Node.
const std::string kText430 = [] {
    std::string text;
    for (int i = 0; i < 26; ++i) {
        text += "꾸욱 즐, Hello 배포! ";
    }
    return text + "꾸욱 즐, Hello 배포";
}();

std::size_t BannerBytes(const std::string& text) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(text, view);
    std::size_t bytes = 0;
    for (const std::string& line : view.Lines()) {
        bytes += line.size();
    }
    return bytes;
}

// Takes the banner's text as a window's box would, without laying it out.
class TakingBox {
public:
    static constexpr std::string_view kLineEnd = "\n";
    explicit TakingBox(std::string_view& shown) : shown_(shown) {}
    void Empty() {}
    void Show(std::string_view text, bool /*replace*/) {
        shown_ = text;
        benchmark::DoNotOptimize(shown_.data());
    }

private:
    std::string_view& shown_;
};

void Warm(benchmark::State& state, const std::string& text) {
    std::string_view shown;
    for (auto _ : state) {
        kkuuk::CollectedView<TakingBox> view(shown);
        kkuuk::BuildBanner(text, view);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BannerBytes(text)));
}

void WarmLines(benchmark::State& state, const std::string& text) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(text, view);
    for (auto _ : state) {
        kkuuk::BuildBanner(text, view);
        benchmark::DoNotOptimize(view.Lines().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BannerBytes(text)));
}

void Cold(benchmark::State& state, const std::string& text) {
    kkuuk::MemoryView view;
    for (auto _ : state) {
        const kkuuk::GlyphStrike strike(kkuuk::EmbeddedStrike(), "built into the program");
        kkuuk::GlyphSource glyphs(kkuuk::MainFontPath(), strike);
        kkuuk::BuildBanner(text, view, kkuuk::kDefaultDpi, glyphs);
        benchmark::DoNotOptimize(view.Lines().data());
    }
}

// A first banner at 120 dpi, beyond the strike: the font read and checked, then rasterised.
void ColdFromTheFont(benchmark::State& state) {
    kkuuk::MemoryView view;
    for (auto _ : state) {
        const kkuuk::GlyphStrike strike(kkuuk::EmbeddedStrike(), "built into the program");
        kkuuk::GlyphSource glyphs(kkuuk::MainFontPath(), strike, KKUUK_FONT_SHA256);
        kkuuk::BuildBanner(kJeul, view, 120, glyphs);
        benchmark::DoNotOptimize(view.Lines().data());
    }
}

// Texts of this many characters, the ASCII ones from '!' on, the missing ones from planes 4 to
// 13, where Unicode assigns nothing and no font maps a character.
constexpr int kCharactersPerText = 64;
constexpr int kMissingTexts = 2000;
const std::string kAscii = [] {
    std::string text;
    for (int i = 0; i < kCharactersPerText; ++i) {
        text += static_cast<char>('!' + i);
    }
    return text;
}();

void Ascii(benchmark::State& state) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(kAscii, view);
    for (auto _ : state) {
        kkuuk::BuildBanner(kAscii, view);
        benchmark::DoNotOptimize(view.Lines().data());
    }
    state.SetItemsProcessed(state.iterations() * kCharactersPerText);
}

// Every iteration draws characters no earlier one drew, as a text of many distinct ones does.
void Missing(benchmark::State& state) {
    std::vector<std::string> texts(kMissingTexts);
    char32_t next = 0x40000;
    for (std::string& text : texts) {
        for (int i = 0; i < kCharactersPerText; ++i) {
            kkuuk::AppendUtf8(text, next++);
        }
    }
    kkuuk::MemoryView view;
    kkuuk::BuildBanner("\U0003FFFF", view);  // starts fontconfig, outside the timing
    std::size_t i = 0;
    for (auto _ : state) {
        kkuuk::BuildBanner(texts[i++], view);
        benchmark::DoNotOptimize(view.Lines().data());
    }
    state.SetItemsProcessed(state.iterations() * kCharactersPerText);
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
BENCHMARK_CAPTURE(WarmLines, jeul, kJeul);
BENCHMARK_CAPTURE(Memcpy, jeul, kJeul);
BENCHMARK_CAPTURE(Warm, wide_2524px, kWide);
BENCHMARK_CAPTURE(WarmLines, wide_2524px, kWide);
BENCHMARK_CAPTURE(Memcpy, wide_2524px, kWide);
BENCHMARK_CAPTURE(Warm, near_edge_2994px, kNearEdge);
BENCHMARK_CAPTURE(Memcpy, near_edge_2994px, kNearEdge);
BENCHMARK_CAPTURE(Warm, past_edge_3324px, kPastEdge);
BENCHMARK_CAPTURE(WarmLines, past_edge_3324px, kPastEdge);
BENCHMARK_CAPTURE(Memcpy, past_edge_3324px, kPastEdge);
BENCHMARK_CAPTURE(Warm, text_430_characters, kText430);
BENCHMARK_CAPTURE(Memcpy, text_430_characters, kText430);
BENCHMARK_CAPTURE(Cold, jeul, kJeul);
BENCHMARK_CAPTURE(Cold, wide_2524px, kWide);
BENCHMARK(ColdFromTheFont);
BENCHMARK(Ascii);
BENCHMARK(Missing)->Iterations(kMissingTexts);

// Keeps each run's time per iteration, to set warm conversions beside their memcpy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Repeated runs are set side by side by their medians.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        std::printf("\nwarm BuildBanner / memcpy of its output\n");
        for (const auto& [name, time] : times_) {
            const std::size_t slash = name.find('/');
            if (!name.starts_with("Warm") || slash == std::string::npos) {
                continue;
            }
            const auto memcpy = times_.find("Memcpy" + name.substr(slash));
            if (memcpy != times_.end() && memcpy->second > 0) {
                std::printf("  %-34s %8.1f x   (%.0f ns)\n", name.c_str(), time / memcpy->second,
                            time);
            }
        }
        const auto ascii = times_.find("Ascii");
        const auto missing = times_.find("Missing/iterations:" + std::to_string(kMissingTexts));
        if (ascii != times_.end() && missing != times_.end() && ascii->second > 0) {
            std::printf(
                "\na distinct missing character / an ASCII character\n  %.1f x   (%.0f ns / %.0f "
                "ns)\n",
                missing->second / ascii->second, missing->second / kCharactersPerText,
                ascii->second / kCharactersPerText);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
