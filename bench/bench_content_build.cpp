// Generating the levels of all 17 languages from the installed word sources (target: under
// 60 s, so building the content keeps the build quick).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Settings.h"
#include "game/core/util/SafetyUtils.h"
#include "tools/orvanta-content/ContentBuild.h"

namespace {

void BM_BuildAllLanguages(benchmark::State& state) {
    std::string error;
    auto config = content::ContentConfig::Load(ORVANTA_CONTENT_CONFIG, &error);
    engine::Settings settings;
    settings.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    quelt::utils::SafetyUtils::Configure(settings);
    for (auto _ : state) {
        content::BuildOptions options;
        options.outDir = std::filesystem::temp_directory_path() / "orvanta-bench-content";
        auto reports = config ? content::ContentBuild::BuildLevels(*config, options, settings, &error) : std::nullopt;
        std::filesystem::remove_all(options.outDir);
        if (!reports) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_BuildAllLanguages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
