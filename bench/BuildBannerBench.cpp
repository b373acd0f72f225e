// BuildBanner into memory, beside a memcpy of the bytes it produces: the limit no conversion
// can beat. Cold runs start from a fresh glyph source (font opened, nothing rasterised), warm
// runs reuse the process's. After the table comes each warm conversion's time as a multiple of
// its memcpy, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "banner/BuildBanner.h"
#include "banner/FontFiles.h"
#include "banner/GlyphSource.h"

namespace {

// Galmuri's M is 10 px wide and its syllables 12 px.
const std::string kJeul = "즐";
const std::string kWide = std::string(250, 'M') + "꾸욱";      // 2524 px
const std::string kNearEdge = std::string(297, 'M') + "꾸욱";  // 2994 px: all on the surface
const std::string kPastEdge = std::string(330, 'M') + "꾸욱";  // 3324 px: 325 columns past it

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
BENCHMARK_CAPTURE(Warm, wide_2524px, kWide);
BENCHMARK_CAPTURE(Memcpy, wide_2524px, kWide);
BENCHMARK_CAPTURE(Warm, near_edge_2994px, kNearEdge);
BENCHMARK_CAPTURE(Memcpy, near_edge_2994px, kNearEdge);
BENCHMARK_CAPTURE(Warm, past_edge_3324px, kPastEdge);
BENCHMARK_CAPTURE(Memcpy, past_edge_3324px, kPastEdge);
BENCHMARK_CAPTURE(Cold, jeul, kJeul);
BENCHMARK_CAPTURE(Cold, wide_2524px, kWide);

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
            if (!name.starts_with("Warm/")) {
                continue;
            }
            const auto memcpy = times_.find("Memcpy/" + name.substr(5));
            if (memcpy != times_.end() && memcpy->second > 0) {
                std::printf("  %-24s %8.1f x   (%.0f ns)\n", name.substr(5).c_str(),
                            time / memcpy->second, time);
            }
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
