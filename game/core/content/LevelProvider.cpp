/*
 * Loads the levels of one language, either at once (PreLoad) or as a coroutine with a background
 * parse (Load). Both end in LoadData, which joins the level list and the two word lists by
 * position, and both publish into one shared State. The getters call PreLoad first, so they may
 * block until the list is there. Missing or malformed input is logged and leaves fewer words or an
 * empty list, which still counts as loaded and is not tried again.
 */
#include "game/core/content/LevelProvider.h"

#include <future>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/content/DecryptTool.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelListReader.h"
#include "game/core/content/ParseJob.h"
#include "game/core/content/WordListFile.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"

namespace quelt::model {
namespace {
constexpr std::string_view kTag = "LevelProvider";

using LevelList = std::vector<CombinedLevelBean>;

// As the lists were written: "a-b-" gives "a", "b", "".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // The part is added before this test, so an empty text still gives one empty part.
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Code(int lang) {
    return std::string(Extensions::GetLevelLanguageName(lang));
}

// The deciphered lines of one word list; none (logged) when it is missing or does not decipher.
std::vector<std::string> WordLines(const std::optional<std::string>& text, std::string_view kind,
                                   std::string_view what) {
    if (!text) {
        engine::Log::error(kTag, std::string(what) + ": the " + std::string(kind) + " list is missing; no " +
                                     std::string(kind) + " words");
        return {};
    }
    std::string why;
    auto lines = WordListFile::Decipher(*text, &why);
    if (!lines) {
        engine::Log::error(kTag, std::string(what) + ": the " + std::string(kind) +
                                     " list does not decipher (" + why + "); no " + std::string(kind) +
                                     " words");
        return {};
    }
    return std::move(*lines);
}

// Line n belongs to level n, and surplus lines or levels are left alone. The words are the second
// dash-separated part: "x-cat;act-" gives "cat" and "act".
void AddBonusWords(LevelList& levels, const std::vector<std::string>& lines) {
    for (size_t n = 0; n < lines.size() && n < levels.size(); ++n) {
        auto parts = Split(lines[n], '-');
        // Without the test for empty, Split would turn an empty part into one empty bonus word.
        if (parts.size() >= 2 && !parts[1].empty()) levels[n].bonusWords = Split(parts[1], ';');
    }
}

void AddSpecialWords(LevelList& levels, const std::vector<std::string>& lines) {
    for (size_t n = 0; n < lines.size() && n < levels.size(); ++n) {
        auto parts = Split(lines[n], '-');
        // A line without a dash leaves the special word unset, whereas "x-" sets it to an empty
        // string.
        if (parts.size() >= 2) levels[n].specialWord = std::move(parts[1]);
    }
}

engine::Engine* CurrentEngine() {
    return GameContext::IsSet() ? &GameContext::engine() : nullptr;
}

// With no engine set, the resource simply counts as missing, and the callers log that.
std::optional<std::string> Resource(std::string_view path) {
    auto* e = CurrentEngine();
    return e ? e->resources().loadBytes(path) : std::nullopt;
}

std::optional<std::string> LevelEntry(const std::optional<std::string>& archive, int lang) {
    const std::string entry = LevelProvider::LevelEntryName(lang);
    if (!archive) {
        engine::Log::error(kTag,
                           std::string(LevelProvider::kArchive) + " is missing; no levels for " + Code(lang));
        return std::nullopt;
    }
    auto* e = CurrentEngine();
    std::string password = e ? e->settings().getString(LevelArchiveWriter::kPasswordSetting) : std::string();
    auto read = DecryptTool::DecryptFile(std::string_view(*archive), entry, password);
    // The statuses are kept apart for the log, which tells an absent entry from one that could not
    // be read; both give no text.
    switch (read.status) {
        case ZipEntryText::Status::Found:
            return std::move(read.text);
        case ZipEntryText::Status::NoEntry:
            engine::Log::error(
                kTag, std::string(LevelProvider::kArchive) + " has no entry " + entry + "; no levels");
            return std::nullopt;
        case ZipEntryText::Status::Failed:
            engine::Log::error(kTag, read.error + "; no levels for " + Code(lang));
            return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

// Held through a shared pointer, apart from the provider, so that a running Load can finish after
// the provider is gone.
struct LevelProvider::State {
    int lang = 0;
    // Set by the first load of either kind; from then on a new Load returns at once.
    bool begun = false;
    std::optional<LevelList> levels;  // published whole, never while being built
    // Present only from the start of the background parse until its list is published.
    std::unique_ptr<ParseJob<LevelList>> job;

    // The list is taken by value, so it no longer depends on the job when the job is destroyed
    // here.
    void Publish(LevelList list) {
        levels = std::move(list);
        job.reset();
    }
};

LevelProvider::LevelProvider(int lang) : state_(std::make_shared<State>()) {
    state_->lang = lang;
}
LevelProvider::~LevelProvider() = default;

int LevelProvider::lang() const {
    return state_->lang;
}

std::string LevelProvider::LevelEntryName(int lang) {
    return LevelArchiveWriter::EntryName(Code(lang));
}
std::string LevelProvider::BonusWordsPath(int lang) {
    return "quelt/level/" + Code(lang) + "/bonus_words";
}
std::string LevelProvider::SpecialWordsPath(int lang) {
    return "quelt/level/" + Code(lang) + "/special_words";
}

bool LevelProvider::IsLoaded() const {
    return state_->levels.has_value();
}

void LevelProvider::PreLoad() {
    State& s = *state_;
    if (s.levels) return;
    if (s.job) {  // the background parse runs: its list, once complete
        s.Publish(s.job->Take());
        return;
    }
    // Load may be part way through its reads, with no job yet. This path then reads everything
    // itself, and Load stops when it next wakes and finds the levels set.
    s.begun = true;
    LevelTexts texts;
    texts.level = LevelEntry(Resource(kArchive), s.lang);
    texts.bonus = Resource(BonusWordsPath(s.lang));
    texts.special = Resource(SpecialWordsPath(s.lang));
    s.Publish(LoadData(texts, Code(s.lang)));
}

engine::Task LevelProvider::PreLoadWithIEnumerator() {
    return Load(state_);
}

// The pointer is taken by value: the coroutine's own copy keeps the State alive across every
// await.
engine::Task LevelProvider::Load(std::shared_ptr<State> s) {
    // A second call ends at once even while the first is still loading, so a finished task does
    // not by itself mean that the levels are there.
    if (s->begun || s->levels) co_return;
    s->begun = true;
    auto* e = CurrentEngine();
    if (!e) {
        engine::Log::error(kTag, "no engine to read the levels from");
        // An empty list is published, not left unset, because Levels dereferences it.
        s->Publish({});
        co_return;
    }
    LevelTexts texts;
    auto archive = e->resources().loadAsync(kArchive);
    co_await archive;
    if (s->levels) co_return;  // a synchronous caller loaded them meanwhile
    texts.level = LevelEntry(archive->bytes(), s->lang);
    auto bonus = e->resources().loadAsync(BonusWordsPath(s->lang));
    co_await bonus;
    // Tested again after each await of a read, since PreLoad can run during any of these pauses.
    if (s->levels) co_return;
    texts.bonus = bonus->bytes();
    auto special = e->resources().loadAsync(SpecialWordsPath(s->lang));
    co_await special;
    if (s->levels) co_return;
    texts.special = special->bytes();
    // The closure owns its texts and language code, so the parse touches neither the State nor the
    // provider. The job is stored before it starts, so a PreLoad from here on takes its result
    // instead of parsing a second time.
    s->job = std::make_unique<ParseJob<LevelList>>(
        [texts = std::move(texts), what = Code(s->lang)] { return LoadData(texts, what); });
    auto done = s->job->Start();
    co_await done;
    // PreLoad may have taken the result during the await and reset the job; the tests prevent
    // taking it twice.
    if (!s->levels && s->job) s->Publish(s->job->Take());
}

const CombinedLevelBean* LevelProvider::GetLevel(int index) {
    const auto& levels = Levels();
    // The index equal to the count, reached when every level is done, also gives null.
    if (index < 0 || size_t(index) >= levels.size()) return nullptr;
    // The list is published once and not changed here afterwards, so the pointer holds for as long
    // as the State lives.
    return &levels[size_t(index)];
}

int LevelProvider::GetTotalLevelCount() {
    return int(Levels().size());
}

const std::vector<CombinedLevelBean>& LevelProvider::Levels() {
    // Every path through PreLoad leaves `levels` set, which makes the dereference below valid.
    PreLoad();
    return *state_->levels;
}

std::vector<CombinedLevelBean> LevelProvider::LoadData(const LevelTexts& texts, std::string_view what) {
    LevelList levels;
    // Without levels there is nothing to attach words to, so the word lists are not even
    // deciphered.
    if (!texts.level || texts.level->empty()) return levels;
    // The word lists decipher on a second thread while the level list is parsed: the two take
    // about equally long, and start-up waits for both.
    struct Lines {
        std::vector<std::string> bonus, special;
    };
    // `texts` is captured by reference, so the work must end before this function returns;
    // lines.get() below sees to that.
    auto decipher = [&texts, what] {
        return Lines{WordLines(texts.bonus, "bonus", what), WordLines(texts.special, "special", what)};
    };
    std::future<Lines> lines;
    try {
        // The explicit policy matters: with the default one the library may put the work off until
        // get() and lose the overlap.
        lines = std::async(std::launch::async, decipher);
    } catch (const std::system_error&) {
        lines = std::async(std::launch::deferred, decipher);  // no thread to spare: one after the other
    }
    std::string why;
    auto file = LevelListReader::Read(*texts.level, &why);
    // Collected before the level list is checked, so both outcomes wait for the second thread. In
    // the deferred case the deciphering runs here.
    Lines words = lines.get();
    if (!file) {
        engine::Log::error(kTag, std::string(what) + ": the level list is malformed (" + why + "); no levels");
        return levels;
    }
    levels.reserve(file->LevelItems.size());
    // Words start out empty and are filled in only once all the levels stand at their final index.
    for (auto& level : file->LevelItems) levels.push_back({std::move(level), {}, std::nullopt});
    AddBonusWords(levels, words.bonus);
    AddSpecialWords(levels, words.special);
    return levels;
}

}  // namespace quelt::model
