// Reading, deciphering and parsing the English level list of 2,000 levels with its word lists,
// as the start-up scene does it: the archive entry read on the calling thread, the parse of the
// list and both word lists on a worker.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/DecryptTool.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelFileBean.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/ParseJob.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/SafetyUtils.h"

namespace {

using namespace quelt::model;
constexpr size_t kLevels = 2000;

// What the timed loop needs, held in memory, so that disk speed stays out of the measurement.
struct Packaged {
    std::string archive;
    std::string bonus;
    std::string special;
    std::string password;
};

std::optional<std::string> Read(const std::filesystem::path& file) {
    return engine::readFile(file);
}

// The generated English content, its levels repeated up to 2,000.
const Packaged& English() {
    // Built on the first call and kept for the whole process. The benchmark library may call the
    // benchmark function several times to settle its iteration count, and this preparation is then
    // not repeated.
    static const Packaged packaged = [] {
        const std::filesystem::path generated = std::filesystem::path(ORVANTA_ASSETS_DIR) / "generated";
        engine::Settings settings;
        settings.mergeFile(std::filesystem::path(ORVANTA_ASSETS_DIR) / "settings.json");
        quelt::utils::SafetyUtils::Configure(settings);
        Packaged p;
        p.password = settings.getString(LevelArchiveWriter::kPasswordSetting);
        auto entry = DecryptTool::DecryptFile(generated / "Language_levels", "en_levels.txt", p.password);
        LevelTexts source{entry.text, Read(generated / "quelt/level/en/bonus_words"),
                          Read(generated / "quelt/level/en/special_words")};
        auto levels = LevelProvider::LoadData(source, "en");
        // Without this stop, the modulo by levels.size() below would divide by zero.
        if (levels.empty()) {
            std::fprintf(stderr, "no English levels in %s: build the content first\n", generated.c_str());
            std::exit(1);
        }
        LevelFileBean file;
        std::vector<std::string> bonus, special;
        for (size_t i = 0; i < kLevels; ++i) {
            // Wraps round the generated levels: with 300 of them, i = 300 takes level 0 again.
            const auto& level = levels[i % levels.size()];
            file.LevelItems.push_back(level.levelBean);
            // The lines are numbered by position in the long list, not by the level's place in the
            // source, so a repeated level gets a number of its own: the second round of 300 starts
            // at "301".
            bonus.push_back(WordListFile::BonusLine(std::to_string(i + 1), level.bonusWords));
            special.push_back(WordListFile::SpecialLine(std::to_string(i + 1), level.specialWord));
        }
        // Packed with the same password that the timed loop hands to DecryptFile.
        p.archive = *LevelArchiveWriter::Write({{"en_levels.txt", file.ToJson()}}, p.password);
        p.bonus = *WordListFile::Encipher(bonus);
        p.special = *WordListFile::Encipher(special);
        return p;
    }();
    return packaged;
}

void BM_EnglishLevelLoadOnTheWorkerPath(benchmark::State& state) {
    const Packaged& p = English();
    // Swallows log lines, so that writing them is not part of the measured time.
    engine::Log::setSink([](engine::LogLevel, std::string_view, std::string_view) {});
    for (auto _ : state) {
        auto entry = DecryptTool::DecryptFile(std::string_view(p.archive), "en_levels.txt", p.password);
        LevelTexts texts{std::move(entry.text), p.bonus, p.special};
        // The job works on texts by reference. texts is declared before it and so is destroyed
        // after it, which keeps the strings alive for as long as the job exists.
        ParseJob<std::vector<CombinedLevelBean>> job(
            [&texts] { return LevelProvider::LoadData(texts, "en"); });
        auto levels = job.Take();
        // A parse that dropped levels would look fast, so a wrong count makes the run an error
        // instead of a good result.
        if (levels.size() != kLevels) state.SkipWithError("the level list did not load whole");
        benchmark::DoNotOptimize(levels);
    }
    state.counters["levels"] = double(kLevels);
}
// Process CPU time includes the worker thread, which the calling thread's own time would miss.
// Real time decides how many iterations are run.
BENCHMARK(BM_EnglishLevelLoadOnTheWorkerPath)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
