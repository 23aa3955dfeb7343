/*
 * Reads the JSON description of the level languages into plain structs. Load parses the file and
 * calls readLanguage for each entry, which calls readSources for each list of word sources; on the
 * way, source paths are resolved against the configuration file's folder or the data cache. The
 * readers report a missing or mistyped value by letting the JSON library throw, and Load turns
 * that into an error message. requiredFiles then walks the finished structs to tell which files
 * and programs they depend on.
 */
#include "tools/orvanta-content/LanguageConfig.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "game/core/util/WordText.h"

namespace content {

std::filesystem::path DataCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvanta";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".cache" / "orvanta";
}

std::string ResolveSourceFile(const std::string& file, const std::filesystem::path& configDir) {
    constexpr std::string_view npm = "npm:";
    if (file.starts_with(npm)) return (DataCacheDir() / "npm" / file.substr(npm.size())).string();
    if (std::filesystem::path(file).is_relative()) return (configDir / file).string();
    return file;
}

namespace {

// Values read with at() are mandatory and throw when absent, while value() supplies a default. A
// value of the wrong type throws in both cases.
WordSourceConfig readSource(const nlohmann::json& j, const std::filesystem::path& configDir) {
    WordSourceConfig s;
    s.format = j.at("format").get<std::string>();
    for (const auto& f : j.at("files").get<std::vector<std::string>>())
        s.files.push_back(ResolveSourceFile(f, configDir));
    s.encoding = j.value("encoding", std::string("utf-8"));
    s.package = j.at("package").get<std::string>();
    s.tool = j.value("tool", std::string());
    s.toolPackage = j.value("toolPackage", std::string());
    return s;
}

std::vector<WordSourceConfig> readSources(const nlohmann::json& j, const char* key,
                                          const std::filesystem::path& configDir) {
    std::vector<WordSourceConfig> out;
    // A missing key is not an error and gives an empty list; sources keep the order of the file.
    if (auto it = j.find(key); it != j.end())
        for (const auto& s : *it) out.push_back(readSource(s, configDir));
    return out;
}

LanguageConfig readLanguage(const nlohmann::json& j, int index, const std::filesystem::path& configDir) {
    LanguageConfig l;
    l.index = index;
    l.code = j.at("code").get<std::string>();
    // Stored as code points, so an accented or non-Latin letter is one element and not several
    // bytes.
    l.letters = quelt::utils::WordText::ToCodePoints(j.at("letters").get<std::string>());
    l.minLength = j.value("minLength", 3);
    l.capitalisedAreNouns = j.value("capitalised", std::string("names")) == "nouns";
    l.packs = j.at("packs").get<int>();
    l.gridFromBonus = j.value("gridFromBonus", false);
    l.gridFromBonusMinLength = j.value("gridFromBonusMinLength", 3);
    const auto& d = j.at("daily");
    // All three are ints and are matched to DailyRule by position, so a swapped pair would still
    // compile.
    l.daily = {d.at("lowest").get<int>(), d.at("letters").get<int>(), d.at("words").get<int>()};
    l.grid = readSources(j, "grid", configDir);
    l.bonus = readSources(j, "bonus", configDir);
    l.exclude = readSources(j, "exclude", configDir);
    l.frequency = readSources(j, "frequency", configDir);
    l.rarestRank = j.value("rarestRank", 10000u);
    l.blocked = readSources(j, "blocked", configDir);
    // Joined to the folder directly and not through ResolveSourceFile, so the "npm:" prefix has no
    // meaning here. Without the key the path stays empty.
    if (auto file = j.value("blocklist", std::string()); !file.empty()) l.blocklistFile = configDir / file;
    for (const auto& e : j.value("blockedEndings", std::vector<std::string>()))
        l.blockedEndings.push_back(quelt::utils::WordText::ToCodePoints(e));
    l.abbreviations = readSources(j, "abbreviations", configDir);
    l.names = readSources(j, "names", configDir);
    // The section is optional, but once present it must have a label; its sources may be left out.
    if (auto it = j.find("reference"); it != j.end()) {
        l.referenceLabel = it->at("label").get<std::string>();
        l.reference = readSources(*it, "sources", configDir);
    }
    l.vowels = quelt::utils::WordText::ToCodePoints(j.value("vowels", std::string()));
    return l;
}
}  // namespace

// The pointer leads into `languages` and holds only while that vector is unchanged. An unknown
// code gives null.
const LanguageConfig* ContentConfig::find(std::string_view code) const {
    for (const auto& l : languages)
        if (l.code == code) return &l;
    return nullptr;
}

// Files shared by several sources are listed once per use. blocklistFile is not among them, as it
// has no package.
std::vector<std::pair<std::string, std::string>> ContentConfig::requiredFiles() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : languages) {
        for (const auto* list : {&l.grid, &l.bonus, &l.exclude, &l.frequency, &l.blocked, &l.abbreviations,
                                 &l.names, &l.reference}) {
            for (const auto& s : *list) {
                for (const auto& f : s.files) out.emplace_back(f, s.package);
                if (!s.tool.empty()) out.emplace_back(s.tool, s.toolPackage);
            }
        }
    }
    return out;
}

std::optional<ContentConfig> ContentConfig::Load(const std::filesystem::path& file, std::string* error) {
    auto text = engine::readFile(file);
    if (!text) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // catches.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    // Covers missing keys and wrong types in any language; a single bad entry rejects the whole
    // configuration.
    try {
        ContentConfig config;
        config.seed = j.value("seed", 0ull);
        config.dailyMargin = j.value("dailyMargin", 100);
        int index = 0;
        for (const auto& l : j.at("languages"))
            config.languages.push_back(readLanguage(l, index++, file.parent_path()));
        return config;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace content
