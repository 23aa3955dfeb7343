/*
 * Builds small game content with the content writers and runs an engine over it. Levels become
 * JSON entries of one archive, word lists are enciphered, and the results are handed to the engine
 * as in-memory resources under their asset paths. The archive password, the cipher configuration
 * and the engine's own settings all come from the same settings.json, so what is written here
 * matches what the engine is configured with.
 */
#include "tests/support/ContentFixture.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/files/DataFolder.h"
#include "engine/time/Clock.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/SafetyUtils.h"

namespace testing_support {

ContentFixture::ContentFixture() : ContentFixture(std::vector<std::filesystem::path>{}) {}

// assets_ and data_ are built from dir_, which must stay declared before them.
ContentFixture::ContentFixture(std::vector<std::filesystem::path> assetRoots)
    : assets_(dir_ / "assets"), data_(dir_ / "data") {
    std::filesystem::create_directories(assets_);
    engine::EngineOptions options;
    // An empty list means the fixture's own, initially empty folder; this is how the default
    // constructor gets there.
    options.assetRoots =
        assetRoots.empty() ? std::vector<std::filesystem::path>{assets_} : std::move(assetRoots);
    options.dataDir = data_;
    options.clock = std::make_shared<engine::ManualFrameClock>();
    options.settings = Settings();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    // The engine must exist before it is bound, and the binding is in place before the content
    // services are installed.
    GameContext::Set(engine_.get());
    ContentServices::Install();
}

ContentFixture::~ContentFixture() {
    // Undoes the constructor in reverse order. The engine is a member and is destroyed only after
    // this body, so it is still alive during Uninstall.
    ContentServices::Uninstall();
    GameContext::Set(nullptr);
}

void ContentFixture::Frame() {
    engine_->frame();
    // The engine's manual clock is not advanced here; the tasks get their time from this fixed
    // step.
    tasks_.update(1.0 / 60);
}

// done is tested before the first frame, so a condition that already holds costs none. The limit
// is real time on the steady clock, because the engine's manual clock cannot measure background
// work.
bool ContentFixture::RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::Settings ContentFixture::Settings() {
    engine::Settings settings;
    settings.mergeFile(std::filesystem::path(ORVANTA_ASSETS_DIR) / "settings.json");
    return settings;
}

std::string ContentFixture::Password() {
    return Settings().getString(quelt::model::LevelArchiveWriter::kPasswordSetting);
}

// For {"CAT", "DOG"} this gives two levels of one row and three columns, with order 0 and 1. The
// column count is the wheel's length in bytes, so it equals the letters only for ASCII wheels.
quelt::model::LevelFileBean ContentFixture::Levels(const std::vector<std::string>& wheels) {
    quelt::model::LevelFileBean file;
    int order = 0;
    for (const auto& wheel : wheels) {
        quelt::model::LevelBean level;
        level.rowLength = 1;
        level.columnLength = int(wheel.size());
        level.order = order++;
        level.words = wheel;
        level.PuzzleItems.push_back({0, 0, 0, wheel});
        file.LevelItems.push_back(level);
    }
    return file;
}

std::string ContentFixture::Archive(const std::vector<quelt::model::ArchiveEntry>& entries) {
    std::string why;
    auto bytes = quelt::model::LevelArchiveWriter::Write(entries, Password(), &why);
    // Throws instead of returning empty bytes, so a broken setup stops the test here with the
    // writer's reason.
    if (!bytes) throw std::runtime_error("cannot write the test archive: " + why);
    return *bytes;
}

std::string ContentFixture::WordList(const std::vector<std::string>& lines) {
    // This function is static and may run with no fixture built, so it configures SafetyUtils
    // itself before enciphering.
    quelt::utils::SafetyUtils::Configure(Settings());
    auto text = quelt::model::WordListFile::Encipher(lines);
    if (!text) throw std::runtime_error("cannot encipher the test word list");
    return *text;
}

void ContentFixture::WriteAsset(const std::string& path, const std::string& bytes) {
    engine_->resources().addMemory(path, bytes);
}

void ContentFixture::WriteLevels(const std::vector<Language>& languages) {
    std::vector<quelt::model::ArchiveEntry> entries;
    for (const auto& l : languages) {
        // A language without levels gets no archive entry but still gets both word lists, which
        // lets a test set up a language whose levels are absent.
        if (l.levels)
            entries.push_back({quelt::model::LevelArchiveWriter::EntryName(l.code), l.levels->ToJson()});
        WriteAsset("quelt/level/" + l.code + "/bonus_words", WordList(l.bonusLines));
        WriteAsset("quelt/level/" + l.code + "/special_words", WordList(l.specialLines));
    }
    // Written after the loop because one archive holds all languages; it carries only those of
    // this call, so languages that belong together must be passed together.
    WriteAsset(std::string(quelt::model::LevelArchiveWriter::kResourceName), Archive(entries));
}

void ContentFixture::WriteMeanings(const std::vector<quelt::model::WordMeaningBean>& entries) {
    WriteAsset("quelt/meaning/all_meaning", quelt::model::MeaningFile::Write(entries));
}

}  // namespace testing_support
