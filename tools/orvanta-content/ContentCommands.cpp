/*
 * Turns a command line into one content-tool action and an exit code. Run has parse sort the
 * arguments into an Invocation, load the settings and configure SafetyUtils; it then takes the
 * first positional argument as the command name, finds its row in the commands() table, checks the
 * argument count and calls the handler. Handlers write results to `out` and report errors through
 * fail, whose return value becomes the exit code. The pack commands write under a generated
 * directory, and list-levels, show-level and word-report read levels back from there through
 * ContentReader, so both sides must agree on paths, password and cipher settings.
 */
#include "tools/orvanta-content/ContentCommands.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelListReader.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/SafetyUtils.h"
#include "game/core/util/WordText.h"
#include "game/meta/cloud/SaveCodec.h"
#include "tools/orvanta-content/ContentBuild.h"
#include "tools/orvanta-content/ContentReader.h"
#include "tools/orvanta-content/IconArt.h"
#include "tools/orvanta-content/PasswordZipReader.h"
#include "tools/orvanta-content/PictureWords.h"
#include "tools/orvanta-content/PushAssetBuild.h"
#include "tools/orvanta-content/SpriteBuild.h"
#include "tools/orvanta-content/WordReport.h"

namespace content {
namespace {
using quelt::model::CombinedLevelBean;
using quelt::utils::SafetyUtils;

// The parsed command line. Run removes the command name from `positional` before calling a
// handler, so handlers index their own arguments from 0. Options sit in a multimap because --lang
// may be repeated.
struct Invocation {
    std::vector<std::string> positional;
    std::multimap<std::string, std::string> options;
    engine::Settings settings;

    // The fallback applies when the option is absent; an option given with an empty value returns
    // the empty string.
    std::string option(const std::string& name, const std::string& fallback) const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
    // Equal keys keep the order in which they were inserted, so "--lang en --lang fr" gives {"en",
    // "fr"}. The result is empty when the option is absent, which wordReport takes as no filter.
    std::vector<std::string> all(const std::string& name) const {
        std::vector<std::string> out;
        for (auto [it, end] = options.equal_range(name); it != end; ++it) out.push_back(it->second);
        return out;
    }
};

// Why parse stopped. `code` is passed on as the exit code: 2 for a malformed command line, 1 for a
// settings file that is missing or invalid.
struct Failure {
    int code;
    std::string message;
};

using Command = std::function<int(const Invocation&, std::ostream&, std::ostream&)>;

// One row of the command table. `positional` is the exact number of arguments required after the
// command name. `arguments` is just text for the usage and count messages and is not parsed, so
// the two have to be kept in step by hand.
struct CommandInfo {
    const char* name;
    const char* arguments;
    size_t positional;
    Command run;
};

// Hands the code back so that a handler can print and leave in one return statement. The default 1
// means the work failed; callers pass 2 for bad usage.
int fail(std::ostream& err, const std::string& message, int code = 1) {
    err << "orvanta-content: " << message << "\n";
    return code;
}

// Writers pass "--out" and readers pass "--in". Both fall back to the same folder, so list-levels
// without options reads what pack-levels without options wrote.
std::string generatedDir(const Invocation& inv, const char* option) {
    return inv.option(option, std::string(ORVANTA_ASSETS_DIR) + "/generated");
}

// Relies on parse having configured SafetyUtils. An empty result is treated as a missing key.
int encryptLine(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string text = SafetyUtils::Encrypt(inv.positional[0]);
    if (text.empty()) return fail(err, "cannot encrypt: the word-list key is not configured");
    out << text << "\n";
    return 0;
}

// The result carries either the text or an error, so `text` is dereferenced only after the check
// has passed.
int decryptLine(const Invocation& inv, std::ostream& out, std::ostream& err) {
    auto plain = SafetyUtils::Decrypt(inv.positional[0]);
    if (!plain) return fail(err, "not an enciphered line: " + plain.error);
    out << *plain.text << "\n";
    return 0;
}

// The error stream is unnamed because encoding has no failure path here; the parameter stays so
// that the signature fits Command.
int encodeSave(const Invocation& inv, std::ostream& out, std::ostream&) {
    out << SaveCodec::Encode(inv.positional[0]) << "\n";
    return 0;
}

int decodeSave(const Invocation& inv, std::ostream& out, std::ostream& err) {
    auto text = SaveCodec::Decode(inv.positional[0]);
    if (!text) return fail(err, "not in the save-server encoding: " + inv.positional[0]);
    out << *text << "\n";
    return 0;
}

// Loads the config, builds the levels, then prints one line per language and a total. `why` is
// shared by both steps, each of which returns at once on failure, so the message printed belongs
// to the step that failed.
int buildLevels(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    auto config = ContentConfig::Load(inv.option("--config", ORVANTA_CONTENT_CONFIG), &why);
    if (!config) return fail(err, why);
    BuildOptions options;
    options.outDir = generatedDir(inv, "--out");
    options.only = inv.all("--lang");
    // atoi gives 0 for text that does not start with a number, the same value as leaving the
    // option out.
    options.threads = std::atoi(inv.option("--threads", "0").c_str());
    // A steady clock keeps the total right even if the system time is changed during a long build.
    auto start = std::chrono::steady_clock::now();
    auto reports = ContentBuild::BuildLevels(*config, options, inv.settings, &why);
    if (!reports) return fail(err, why);
    for (const auto& r : *reports) {
        out << r.code << ": " << r.levels << " levels (";
        bool first = true;
        // Prints the per-size counts with commas between them. Counts of 200 for 5 letters and 300
        // for 6 come out as "200 with 5 letters, 300 with 6 letters"; `first` suppresses the comma
        // before the first pair.
        for (auto [letters, n] : r.levelsByLetters) {
            out << (first ? "" : ", ") << n << " with " << letters << " letters";
            first = false;
        }
        out << "), " << r.dailyQualifying << " daily-ready, " << r.seconds << " s\n";
    }
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << "levels written to " << options.outDir.string() << " in " << total << " s\n";
    return 0;
}

// Measures built levels against the word lists of their language. Languages are reported in config
// order, not in the order of the --lang options.
int wordReport(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    auto config = ContentConfig::Load(inv.option("--config", ORVANTA_CONTENT_CONFIG), &why);
    if (!config) return fail(err, why);
    auto only = inv.all("--lang");
    // Checks the requested codes before loading anything, so a mistyped code ends with exit code 2
    // instead of after part of the report has been printed.
    for (const auto& code : only)
        if (!config->find(code)) return fail(err, "unknown language code '" + code + "'", 2);
    std::string dir = generatedDir(inv, "--in");
    for (const auto& lang : config->languages) {
        // An empty `only` lets every configured language through.
        if (!only.empty() && std::find(only.begin(), only.end(), lang.code) == only.end()) continue;
        auto levels = ContentReader::LoadLanguage(dir, lang.code, inv.settings, &why);
        // Each load runs only if the one before it succeeded. That keeps the first failure's
        // reason in `why`, and it means a valid `reference` implies valid `levels` and `lists`, so
        // one test below covers the three dereferences in Measure.
        auto lists = levels ? WordLists::Load(lang, &why) : std::nullopt;
        auto reference = lists ? WordLists::ReadWords(lang, lang.reference, &why) : std::nullopt;
        if (!reference) return fail(err, lang.code + ": " + why);
        auto report = WordReport::Measure(lang, *lists, *reference, *levels);
        // The label comes from the config entry and has to be set before Print.
        report.referenceLabel = lang.referenceLabel;
        report.Print(out);
    }
    return 0;
}

// Needs no content config: the inputs are the WordNet directory and the settings.
int buildMeanings(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    std::string dir = generatedDir(inv, "--out");
    auto count =
        ContentBuild::BuildMeanings(dir, inv.option("--wordnet", "/usr/share/wordnet"), inv.settings, &why);
    if (!count) return fail(err, why);
    out << *count << " meanings written to " << ContentReader::MeaningPath(dir).string() << "\n";
    return 0;
}

// Uses the same WordNet default as build-meanings, so a change to that path has to be made in both
// handlers.
int buildMiniGames(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    auto config = ContentConfig::Load(inv.option("--config", ORVANTA_CONTENT_CONFIG), &why);
    if (!config) return fail(err, why);
    std::string dir = generatedDir(inv, "--out");
    auto report = ContentBuild::BuildMiniGames(*config, dir, inv.option("--wordnet", "/usr/share/wordnet"),
                                               inv.option("--emoji", std::string(PictureWords::kFont)),
                                               inv.settings, &why);
    if (!report) return fail(err, why);
    for (const auto& [code, words] : report->words) out << code << ": " << words << " mini-game words\n";
    out << report->synonyms << " synonym pairs, " << report->antonyms << " antonym pairs, "
        << report->pictureWords << " picture words written to " << dir << "\n";
    return 0;
}

// The --art default is the same IconArt cache that build-sprites uses, so the two commands share
// one art directory unless told otherwise.
int buildPushAssets(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    std::string dir = generatedDir(inv, "--out");
    auto packs = PushAssetBuild::Build(dir, inv.option("--apps", ORVANTA_PUSH_APPS),
                                       inv.option("--art", IconArt::DefaultCache().string()), &why);
    if (!packs) return fail(err, why);
    out << *packs << " promotion packs, their configuration and the home icons written to " << dir << "\n";
    return 0;
}

// SpriteBuild takes `why` in the middle of its arguments, before the UI texts and the art
// directory, unlike the other builders called here.
int buildSprites(const Invocation& inv, std::ostream& out, std::ostream& err) {
    std::string why;
    std::string dir = generatedDir(inv, "--out");
    auto report = SpriteBuild::Build(dir, inv.option("--texts", ORVANTA_LANGUAGE_SPRITES), &why,
                                     inv.option("--ui-texts", ORVANTA_UI_TEXTS),
                                     inv.option("--art", IconArt::DefaultCache().string()));
    if (!report) return fail(err, why);
    out << report->keyLetters << " key letters, " << report->languageSets << " language sets, "
        << report->flags << " flags, " << report->boxFrames << " box frames and " << report->icons
        << " icons written to " << dir << "\n";
    return 0;
}

// The archive's entries as they are, with `entry` added or replaced; none for a new archive.
std::optional<std::vector<quelt::model::ArchiveEntry>> archiveWith(const std::filesystem::path& file,
                                                                   quelt::model::ArchiveEntry entry,
                                                                   const std::string& password,
                                                                   std::string& why) {
    // A file that cannot be read skips the block below, leaving `entry` as the sole content of the
    // archive.
    std::vector<quelt::model::ArchiveEntry> entries;
    if (auto bytes = engine::readFile(file)) {
        auto zip = PasswordZipReader::Open(std::move(*bytes), password, &why);
        // An archive that does not open, or an entry that does not read, stops the whole
        // operation. Carrying on would write an archive without the other languages' levels.
        if (!zip) return std::nullopt;
        for (const auto& name : zip->EntryNames()) {
            // The old version is left out here and the new one appended after the loop, so a
            // replaced entry moves to the end: replacing "b" in a, b, c gives a, c, b. `entry`
            // must not be moved from before the loop ends, because its name is compared on each
            // pass.
            if (name == entry.name) continue;
            auto data = zip->Read(name, &why);
            if (!data) return std::nullopt;
            entries.push_back({name, std::move(*data)});
        }
    }
    entries.push_back(std::move(entry));
    return entries;
}

// Enciphers a plain text file line by line into `target`. Reading and enciphering finish before
// the write, so a failure in either leaves the target untouched. Returns 0 on success, which lets
// packLevels test the result directly.
int writeWordList(const std::filesystem::path& source, const std::filesystem::path& target,
                  std::ostream& err) {
    auto text = engine::readFile(source);
    if (!text) return fail(err, "cannot read " + source.string());
    auto enciphered = quelt::model::WordListFile::Encipher(quelt::model::WordListFile::SplitLines(*text));
    if (!enciphered)
        return fail(err, "cannot encipher " + source.string() + ": the word-list key is not configured");
    if (!engine::writeFileAtomic(target, *enciphered)) return fail(err, "cannot write " + target.string());
    return 0;
}

// A language's levels from plain sources: the level list as JSON, the bonus and special lines as
// text (one line a level). The entry goes into the archive beside the others already there.
int packLevels(const Invocation& inv, std::ostream& out, std::ostream& err) {
    const std::string& code = inv.positional[0];
    std::filesystem::path dir = generatedDir(inv, "--out");
    auto json = engine::readFile(inv.positional[1]);
    if (!json) return fail(err, "cannot read " + inv.positional[1]);
    std::string why;
    // Parsing comes before any write, so a bad level list changes nothing on disk. The archive
    // later gets the parsed levels serialised again, not the source bytes.
    auto levels = quelt::model::LevelListReader::Read(*json, &why);
    if (!levels) return fail(err, inv.positional[1] + " is not a level list: " + why);
    // The one password both opens the existing archive and protects the new one.
    // ContentReader::LoadLanguage reads the same setting, so the two must stay equal for the
    // levels to be readable.
    std::string password = inv.settings.getString(quelt::model::LevelArchiveWriter::kPasswordSetting);
    auto entries =
        archiveWith(ContentReader::ArchivePath(dir),
                    {quelt::model::LevelArchiveWriter::EntryName(code), levels->ToJson()}, password, why);
    // When archiveWith fails, Write is skipped and `why` still holds the reason from reading the
    // old archive.
    auto archive = entries ? quelt::model::LevelArchiveWriter::Write(*entries, password, &why) : std::nullopt;
    if (!archive) return fail(err, "cannot write the level archive: " + why);
    if (!engine::writeFileAtomic(ContentReader::ArchivePath(dir), *archive))
        return fail(err, "cannot write " + ContentReader::ArchivePath(dir).string());
    // By now the archive has been written. The line order in these two files matters, because
    // LoadLanguage joins line n to level n.
    if (int failed = writeWordList(inv.positional[2], ContentReader::BonusPath(dir, code), err))
        return failed;
    if (int failed = writeWordList(inv.positional[3], ContentReader::SpecialPath(dir, code), err))
        return failed;
    out << code << ": " << levels->LevelItems.size() << " levels packed into " << dir.string() << "\n";
    return 0;
}

// Parses the JSON and writes it back in MeaningFile's own format, so input that is not a meaning
// list is refused before the target is touched.
int packMeanings(const Invocation& inv, std::ostream& out, std::ostream& err) {
    auto json = engine::readFile(inv.positional[0]);
    if (!json) return fail(err, "cannot read " + inv.positional[0]);
    std::string why;
    auto meanings = quelt::model::MeaningFile::Read(*json, &why);
    if (!meanings) return fail(err, inv.positional[0] + " is not a meaning list: " + why);
    auto target = ContentReader::MeaningPath(generatedDir(inv, "--out"));
    if (!engine::writeFileAtomic(target, quelt::model::MeaningFile::Write(*meanings)))
        return fail(err, "cannot write " + target.string());
    out << meanings->size() << " meanings packed into " << target.string() << "\n";
    return 0;
}

// Shared by list-levels and show-level, which both take the language as their first argument.
// `code` is set only on failure, when the caller has to return it; on success it keeps the
// caller's value.
std::optional<std::vector<CombinedLevelBean>> loadLevels(const Invocation& inv, std::ostream& err,
                                                         int& code) {
    std::string why;
    auto levels =
        ContentReader::LoadLanguage(generatedDir(inv, "--in"), inv.positional[0], inv.settings, &why);
    if (!levels) code = fail(err, why);
    return levels;
}

// Puts the separator before each word except the first: {"A", "B"} with "," gives "A,B", and an
// empty list gives an empty string.
std::string join(const std::vector<std::string>& words, const char* sep) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? sep : "") + words[i];
    return out;
}

std::vector<std::string> gridWords(const CombinedLevelBean& level) {
    std::vector<std::string> out;
    for (const auto& p : level.levelBean.PuzzleItems) out.push_back(p.puzzle);
    return out;
}

// Prints one tab-separated line per level. The leading number counts from 0 and is the INDEX that
// show-level expects. A line has five fields, or six when the level has a special word.
int listLevels(const Invocation& inv, std::ostream& out, std::ostream& err) {
    int code = 0;
    auto levels = loadLevels(inv, err, code);
    if (!levels) return code;
    for (size_t i = 0; i < levels->size(); ++i) {
        const auto& l = (*levels)[i];
        out << i << "\t" << l.levelBean.words << "\t" << l.levelBean.rowLength << "x"
            << l.levelBean.columnLength << "\t" << join(gridWords(l), ",") << "\tbonus "
            << l.bonusWords.size();
        if (l.specialWord) out << "\tspecial " << *l.specialWord;
        out << "\n";
    }
    return 0;
}

// The grid drawn with one character per cell, "." where no word runs.
void drawGrid(const quelt::model::LevelBean& level, std::ostream& out) {
    using quelt::utils::WordText;
    // Negative sizes are raised to 0 first, since converting them to size_t would ask for an
    // enormous grid.
    std::vector<std::u32string> rows(size_t(std::max(level.rowLength, 0)),
                                     std::u32string(size_t(std::max(level.columnLength, 0)), U'.'));
    for (const auto& p : level.PuzzleItems) {
        // Works on code points so that a letter of several UTF-8 bytes fills one cell.
        auto letters = WordText::ToCodePoints(p.puzzle);
        for (size_t k = 0; k < letters.size(); ++k) {
            size_t r = size_t(p.row) + (p.IsVertical() ? k : 0),
                   c = size_t(p.column) + (p.IsVertical() ? 0 : k);
            // Letters outside the grid are skipped. A negative start wraps to a huge size_t and
            // fails this test: a word running down from row -1 loses its first letter, and its
            // second wraps back round to row 0.
            if (r < rows.size() && c < rows[r].size()) rows[r][c] = letters[k];
        }
    }
    // Follows each cell with a space, so "CAT" across the top of a 2 x 4 grid prints as "C A T ."
    // above ". . . .".
    for (const auto& row : rows) {
        std::u32string spaced;
        for (char32_t c : row) spaced += std::u32string{c, U' '};
        out << "  " << WordText::ToUtf8(spaced) << "\n";
    }
}

// Prints one level in full: wheel letters, drawn grid, word positions, bonus words and special
// word.
int showLevel(const Invocation& inv, std::ostream& out, std::ostream& err) {
    int code = 0;
    char* end = nullptr;
    long index = std::strtol(inv.positional[1].c_str(), &end, 10);
    // `end` must reach the terminator, which refuses "12a". The empty string needs its own test
    // because strtol would leave `end` at the terminator there too. A number too large for long
    // comes back as LONG_MAX and is left to the size check below.
    if (inv.positional[1].empty() || *end != '\0' || index < 0)
        return fail(err, "INDEX must be a level number from 0", 2);
    auto levels = loadLevels(inv, err, code);
    if (!levels) return code;
    // Indexes count from 0, so with 50 levels 49 is the last accepted and 50 is refused.
    if (size_t(index) >= levels->size())
        return fail(err, inv.positional[0] + " has " + std::to_string(levels->size()) + " levels (0 to " +
                             std::to_string(levels->size() - 1) + ")");
    const auto& l = (*levels)[size_t(index)];
    out << "level " << index << " of " << inv.positional[0] << "\n";
    out << "wheel: " << l.levelBean.words << "\n";
    out << "grid: " << l.levelBean.rowLength << " rows x " << l.levelBean.columnLength << " columns\n";
    drawGrid(l.levelBean, out);
    for (const auto& p : l.levelBean.PuzzleItems)
        out << "  " << p.puzzle << " at row " << p.row << ", column " << p.column
            << (p.IsVertical() ? ", down" : ", across") << "\n";
    out << "bonus words: " << join(l.bonusWords, ", ") << "\n";
    out << "special word: " << l.specialWord.value_or("(none)") << "\n";
    return 0;
}

// Deciphers the whole file before printing, so a file that fails produces no partial output. It
// uses the cipher that parse configured.
int showWords(const Invocation& inv, std::ostream& out, std::ostream& err) {
    auto text = engine::readFile(inv.positional[0]);
    if (!text) return fail(err, "cannot read " + inv.positional[0]);
    std::string why;
    auto lines = quelt::model::WordListFile::Decipher(*text, &why);
    if (!lines) return fail(err, inv.positional[0] + " is not an enciphered word list: " + why);
    for (const auto& line : *lines) out << line << "\n";
    return 0;
}

// The table is built on the first call and shared by Run and Usage. Its order is the order of the
// usage text, and names must be unique because Run stops at the first match. A new command needs a
// handler with the Command signature and a row here.
const std::vector<CommandInfo>& commands() {
    static const std::vector<CommandInfo> table = {
        {"encrypt-line", "TEXT", 1, encryptLine},
        {"decrypt-line", "BASE64", 1, decryptLine},
        {"encode-save", "TEXT", 1, encodeSave},
        {"decode-save", "ENCODED", 1, decodeSave},
        {"build-levels", "[--config FILE] [--out DIR] [--lang CODE]... [--threads N]", 0, buildLevels},
        {"build-meanings", "[--out DIR] [--wordnet DIR]", 0, buildMeanings},
        {"build-sprites", "[--out DIR] [--texts FILE] [--ui-texts DIR] [--art DIR]", 0, buildSprites},
        {"build-push-assets", "[--out DIR] [--apps FILE] [--art DIR]", 0, buildPushAssets},
        {"build-minigames", "[--config FILE] [--out DIR] [--wordnet DIR] [--emoji FONT]", 0, buildMiniGames},
        {"word-report", "[--config FILE] [--in DIR] [--lang CODE]...", 0, wordReport},
        {"pack-levels", "LANG LEVELS.json BONUS.txt SPECIAL.txt [--out DIR]", 4, packLevels},
        {"pack-meanings", "MEANINGS.json [--out DIR]", 1, packMeanings},
        {"list-levels", "LANG [--in DIR]", 1, listLevels},
        {"show-level", "LANG INDEX [--in DIR]", 2, showLevel},
        {"show-words", "FILE", 1, showWords},
    };
    return table;
}

// Fills `inv` and returns nullopt on success. Settings are loaded before the command name is
// looked at, so a missing settings file stops any command.
std::optional<Failure> parse(const std::vector<std::string>& args, Invocation& inv) {
    std::string settingsFile = std::string(ORVANTA_ASSETS_DIR) + "/settings.json";
    std::vector<std::string> assignments;
    bool onlyPositional = false;  // after "--"
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The first "--" ends option parsing, so text that starts with dashes can still be an
        // argument: "encrypt-line -- --abc" enciphers "--abc". A second "--" is kept as an
        // argument.
        if (a == "--" && !onlyPositional) {
            onlyPositional = true;
            continue;
        }
        // A single dash does not make an option, so "-5" is positional.
        if (onlyPositional || !a.starts_with("--")) {
            inv.positional.push_back(a);
            continue;
        }
        // An option takes the next argument as its value whatever it looks like: "--out --lang"
        // sets --out to "--lang".
        if (i + 1 >= args.size()) return Failure{2, "option " + a + " needs a value"};
        const std::string& value = args[++i];
        // --settings and --set are used up here, and the last --settings wins. Other names are
        // stored without a check, and a handler sees just those it asks for.
        if (a == "--settings")
            settingsFile = value;
        else if (a == "--set")
            assignments.push_back(value);
        else
            inv.options.emplace(a, value);
    }
    if (!std::filesystem::exists(settingsFile))
        return Failure{1, "settings file " + settingsFile + " not found"};
    if (!inv.settings.mergeFile(settingsFile))
        return Failure{1, "settings file " + settingsFile + " is not valid"};
    // Assignments are applied after the file is merged, wherever they stood on the command line,
    // so that they can override its values.
    for (const auto& a : assignments)
        if (!inv.settings.mergeAssignment(a)) return Failure{2, "--set expects KEY=VALUE, got '" + a + "'"};
    // Has to follow the merges, so that the cipher sees the final settings, including those given
    // with --set.
    SafetyUtils::Configure(inv.settings);
    return std::nullopt;
}
}  // namespace

// Needs no settings, just the command table, so Run can print it after any usage error.
void ContentCommands::Usage(std::ostream& out) {
    out << "usage: orvanta-content [--settings FILE] [--set KEY=VALUE]... COMMAND ...\n";
    for (const auto& c : commands()) out << "  " << c.name << " " << c.arguments << "\n";
}

int ContentCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Invocation inv;
    if (auto failure = parse(args, inv)) return fail(err, failure->message, failure->code);
    if (inv.positional.empty()) {
        Usage(err);
        return 2;
    }
    // Copied rather than referenced, because the erase below shifts the elements and would change
    // what a reference points to.
    std::string name = inv.positional.front();
    inv.positional.erase(inv.positional.begin());
    for (const auto& c : commands()) {
        if (name != c.name) continue;
        // The count must match exactly. Handlers rely on this and index `positional` without
        // checking its size.
        if (inv.positional.size() != c.positional) {
            err << "orvanta-content: " << c.name << " expects " << c.arguments << "\n";
            return 2;
        }
        return c.run(inv, out, err);
    }
    err << "orvanta-content: unknown command '" << name << "'\n";
    Usage(err);
    return 2;
}

}  // namespace content
