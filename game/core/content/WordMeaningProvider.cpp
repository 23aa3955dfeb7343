/*
 * Loads the word meanings and the unlocked words once, then serves lookups from memory. Load reads
 * the packaged file, hands both texts to a ParseJob and publishes the finished Data in State;
 * Ready collects the job's result early when a lookup arrives before Load resumes. Whichever comes
 * first publishes, and the loaded flag keeps the other from doing it again. AddWord also works
 * before the load and rewrites the whole unlocked list for each new word.
 */
#include "game/core/content/WordMeaningProvider.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/MeaningFileReader.h"
#include "game/core/content/ParseJob.h"
#include "game/core/content/WordListFile.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/WordText.h"

namespace quelt::model {
namespace {
constexpr std::string_view kTag = "WordMeaningProvider";
// One line per unlocked word: a whole dictionary fits many times over.
constexpr std::size_t kMaxFoundBytes = 8u << 20;

// Clears the set only once the file has been read, so a missing file leaves the words already in
// it untouched.
void ReadFound(const std::filesystem::path& file, WordSet& out) {
    auto text = engine::readFile(file, kMaxFoundBytes);
    if (!text) return;
    out.Clear();
    for (auto& word : WordListFile::SplitLines(*text)) out.Add(std::move(word));
}
}  // namespace

// Held by shared_ptr so that the running Load coroutine, which has its own copy of the pointer,
// can finish after the provider is gone.
struct WordMeaningProvider::State {
    bool begun = false;
    bool loaded = false;
    Data data;
    std::unique_ptr<ParseJob<Data>> job;

    // Takes the result by value, so it no longer depends on the job that is destroyed here.
    void Publish(Data parsed) {
        data = std::move(parsed);
        loaded = true;
        job.reset();
    }
};

WordMeaningProvider::WordMeaningProvider() : state_(std::make_shared<State>()) {}
WordMeaningProvider::~WordMeaningProvider() = default;

std::filesystem::path WordMeaningProvider::SavePath() const {
    return GameContext::engine().dataDir() / FOUND_MEANING_PATH;
}

bool WordMeaningProvider::IsLoaded() const {
    return state_->loaded;
}

engine::Task WordMeaningProvider::PreLoad() {
    return Load(state_);
}

engine::Task WordMeaningProvider::Load(std::shared_ptr<State> s) {
    if (s->begun) co_return;
    s->begun = true;
    if (!GameContext::IsSet()) {
        engine::Log::error(kTag, "no engine to read the meanings from");
        // Publishing empty data counts as loaded: lookups then find nothing instead of waiting.
        s->Publish({});
        co_return;
    }
    auto& engine = GameContext::engine();
    std::filesystem::path found = engine.dataDir() / FOUND_MEANING_PATH;
    auto request = engine.resources().loadAsync(All_MEANING_PATH);
    co_await request;
    std::optional<std::string> text = request->bytes();
    if (!text) engine::Log::error(kTag, "Missing meaning file.");
    // The worker gets its own text and path and never touches State, so no lock is needed.
    s->job = std::make_unique<ParseJob<Data>>([text = std::move(text), found] { return Parse(text, found); });
    auto done = s->job->Start();
    co_await done;
    // A lookup during the wait may have taken the result through Ready, which also resets the job.
    if (!s->loaded && s->job) s->Publish(s->job->Take());
}

WordMeaningProvider::Data& WordMeaningProvider::Ready() {
    State& s = *state_;
    if (s.job && !s.loaded) s.Publish(s.job->Take());
    return s.data;
}

WordMeaningProvider::Data WordMeaningProvider::Parse(const std::optional<std::string>& meanings,
                                                     const std::filesystem::path& foundFile) {
    Data data;
    if (meanings && !meanings->empty()) {
        std::string why;
        if (auto entries = MeaningFileReader::Read(*meanings, &why)) {
            data.wordMeanings.reserve(entries->size());
            for (auto& entry : *entries) {
                // Copied before the move, because the warning still needs the word when the
                // emplace is refused.
                std::string word = entry.Word;
                if (!data.wordMeanings.emplace(word, std::move(entry)).second)
                    engine::Log::warning(
                        kTag, "the meaning file lists '" + word + "' twice; the first entry is kept");
            }
        } else {
            engine::Log::error(kTag, "the meaning file is malformed (" + why + "); no meanings");
        }
    }
    ReadFound(foundFile, data.wordFound);
    return data;
}

const WordMeaningBean* WordMeaningProvider::GetWordMeaning(std::string_view word) {
    auto& meanings = Ready().wordMeanings;
    auto it = meanings.find(utils::WordText::ToLowerUtf8(word));
    // The pointer leads into the map, which is not changed after loading, so it holds as long as
    // the state lives.
    return it == meanings.end() ? nullptr : &it->second;
}

bool WordMeaningProvider::IsWordMeaningFound(std::string_view word) {
    return Ready().wordFound.Contains(std::string(word));
}

void WordMeaningProvider::AddWord(std::string_view word) {
    if (word.empty()) return;
    State& s = *state_;
    WordSet& found = Ready().wordFound;
    // Not loaded (yet): start from the file, so saving keeps the words already in it; a load
    // that comes later reads the file again, this word included.
    if (!s.loaded) ReadFound(SavePath(), found);
    // A word already present, in whatever case it was given, ends here without a write.
    if (!found.Add(utils::WordText::ToUpperUtf8(word))) return;
    if (!engine::writeFileAtomic(SavePath(), found.Join("\n") + "\n"))
        engine::Log::error(kTag, "the unlocked meanings could not be saved");
}

}  // namespace quelt::model
