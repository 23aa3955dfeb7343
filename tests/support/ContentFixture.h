#pragma once
// Packaged content for tests, built with the same writers as the content tool: a level archive,
// enciphered word lists and a meaning file, put into an engine whose assets are only these.
// The engine is bound to GameContext and the content services for the fixture's life.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/task/TaskScheduler.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelFileBean.h"
#include "game/core/content/WordMeaningBean.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class ContentFixture {
public:
    // Assets: none but what the test writes, or those of `assetRoots` (the packaged ones, a
    // folder the content tool wrote).
    ContentFixture();
    explicit ContentFixture(std::vector<std::filesystem::path> assetRoots);
    ~ContentFixture();

    engine::Engine& engine() { return *engine_; }
    engine::Resources& resources() { return engine_->resources(); }
    engine::Prefs& prefs() { return engine_->prefs(); }
    const std::filesystem::path& dataDir() const { return data_; }
    const std::filesystem::path& assetDir() const { return assets_; }
    engine::TaskScheduler& tasks() { return tasks_; }
    // One frame: resources polled, tasks stepped.
    void Frame();
    // Frames (a millisecond apart, as background work needs real time) until `done` holds;
    // false when it still does not after ten seconds.
    bool RunUntil(const std::function<bool()>& done);

    static engine::Settings Settings();
    static std::string Password();

    // Level n has the wheel `wheels[n]` and one across word: the wheel itself.
    static quelt::model::LevelFileBean Levels(const std::vector<std::string>& wheels);
    static std::string Archive(const std::vector<quelt::model::ArchiveEntry>& entries);
    static std::string WordList(const std::vector<std::string>& lines);

    // A packaged resource of the fixture.
    void WriteAsset(const std::string& path, const std::string& bytes);
    // The archive "Language_levels" with the given languages (code -> level file), and each
    // language's two word lists.
    struct Language {
        std::string code;
        std::optional<quelt::model::LevelFileBean> levels;
        std::vector<std::string> bonusLines;
        std::vector<std::string> specialLines;
    };
    void WriteLevels(const std::vector<Language>& languages);
    void WriteMeanings(const std::vector<quelt::model::WordMeaningBean>& entries);

private:
    TempDir dir_;
    std::filesystem::path assets_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
    engine::TaskScheduler tasks_;
};

}  // namespace testing_support
