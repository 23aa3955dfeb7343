// Loading "notifications.json" at start: 10k, 100k and 500k entries (a file grown by a runaway
// schedule or written by hand). The load must grow linearly with the entries, not with their
// square; the complexity fit below says which it is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "platform/common/UtcTime.h"
#include "platform/notifications/FileLocalNotifications.h"

namespace {

std::filesystem::path writeFile(int entries) {
    auto dir = std::filesystem::temp_directory_path() /
               ("orvanta-bench-notifications-" + std::to_string(::getpid()) + "-" + std::to_string(entries));
    std::filesystem::create_directories(dir);
    nlohmann::json items = nlohmann::json::array();
    const auto start = std::chrono::system_clock::now();
    for (int i = 0; i < entries; ++i) {
        // Ids repeat and times run backwards now and then, as in a file appended to over time.
        auto when = start + std::chrono::seconds((i * 7919) % 100003);
        items.push_back({{"id", i % (entries - entries / 10)},
                         {"title", "Orvanta"},
                         {"text", "Come back and find the words of level " + std::to_string(i)},
                         {"fireTime", platform::formatIsoTime(when)}});
    }
    engine::writeFileAtomic(dir / "notifications.json", nlohmann::json{{"notifications", items}}.dump());
    return dir;
}

void LoadNotifications(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view, std::string_view) {});
    const auto dir = writeFile(int(state.range(0)));
    std::size_t loaded = 0;
    for (auto _ : state) {
        platform::FileLocalNotifications notifications(dir);
        loaded = notifications.scheduled().size();
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["loaded"] = double(loaded);
    state.SetComplexityN(state.range(0));
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadNotifications)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
