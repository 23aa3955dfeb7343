/*
 * Checks how the language service picks its languages, loads their text files and answers lookups.
 * Most tests put a tiny text set in memory, build a service on it and then read texts back after
 * switching language. Tests of warnings attach the log capture before the step that should log.
 * The last test runs the same service over the packaged assets and compares the other languages
 * with English.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/assets/Resources.h"
#include "game/core/content/LanguageService.h"
#include "tests/support/LogCapture.h"

namespace {

using Language::LanguageInfo;
using Language::LanguageService;

// A tiny text set: two languages, one of them with two files that share a key.
void Fill(engine::Resources& r) {
    // "Default" is an ordinary key whose value names the starting language, so German appears
    // twice among the names.
    r.addMemory("LocalizationConfig.json",
                R"({"Default": "German", "English": "English", "German": "German"})");
    r.addMemory("Localization/English/a.json", R"({"Play": "Play", "Shared": "from a", "Only": "in a"})");
    r.addMemory("Localization/English/b.json", R"({"Shared": "from b", "Quit": "Quit"})");
    r.addMemory("Localization/German/a.json", R"({"Play": "Spielen"})");
}

TEST(LanguageService, ReadsTheConfigInKeyOrderAndStartsWithTheDefault) {
    engine::Resources resources;
    Fill(resources);
    LanguageService service(resources);
    // Keys are taken in sorted order: Default, English, German. The list of languages has one
    // entry more than these three names and starts with English.
    EXPECT_EQ(service.LanguageNames(), (std::vector<std::string>{"German", "English", "German"}));
    ASSERT_EQ(service.Languages().size(), 4u);
    EXPECT_EQ(service.Languages()[0], LanguageInfo::English);
    EXPECT_EQ(service.Language().Name, "German");
    EXPECT_EQ(service.GetStringByKey("Play", "?"), "Spielen");
}

TEST(LanguageService, FirstFileWinsByKeyButEachFileKeepsItsOwnText) {
    engine::Resources resources;
    Fill(resources);
    LanguageService service(resources);
    testing_support::LogCapture log;
    // The service starts in German, so the English files, and with them the duplicate, are first
    // loaded here, after the capture is attached.
    service.SetLanguage(LanguageInfo::English);
    EXPECT_EQ(service.GetStringByKey("Shared", "?"), "from a");
    // The merged lookup gives one text per key, while the lookup by file still tells the two
    // "Shared" texts apart.
    EXPECT_EQ(service.GetFromFile("a", "Shared", "?"), "from a");
    EXPECT_EQ(service.GetFromFile("b", "Shared", "?"), "from b");
    EXPECT_TRUE(log.contains("Duplicate string : localization/english/b"));
    EXPECT_EQ(service.Files(), (std::vector<std::string>{"a", "b"}));
}

TEST(LanguageService, MissingTextsGiveTheFallbackAndAWarning) {
    engine::Resources resources;
    Fill(resources);
    LanguageService service(resources);
    testing_support::LogCapture log;
    struct Case {
        std::string got, expected, logged;
    };
    // The lookups run while this array is being built, so their warnings are already in the log
    // when the loop checks them. The language is still the default, German, which the first
    // message names.
    const Case cases[] = {
        {service.GetStringByKey("Nope", "fb"), "fb", "Localization Key Not Found German : Nope "},
        {service.GetFromFile("zz", "Play", "fb"), "fb", "Localization File Not Found : zz"},
        {service.GetFromFile("a", "Nope", "fb"), "fb", "Localization Key Not Found : Nope"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    }
}

TEST(LanguageService, SwitchingTwiceKeepsOnlyTheLastLanguage) {
    engine::Resources resources;
    Fill(resources);
    LanguageService service(resources);
    service.SetLanguage(LanguageInfo::English);
    service.SetLanguage(LanguageInfo{"German"});
    EXPECT_EQ(service.GetStringByKey("Play", "?"), "Spielen");
    // "Quit" exists in English alone, so the fallback shows that the English texts were dropped by
    // the second switch; "Play" is the one string left.
    EXPECT_EQ(service.GetStringByKey("Quit", "none"), "none");
    EXPECT_EQ(service.Strings().size(), 1u);
}

TEST(LanguageService, UnknownLanguageIsLoggedSetAndHasNoTexts) {
    engine::Resources resources;
    Fill(resources);
    LanguageService service(resources);
    testing_support::LogCapture log;
    // The name is taken over even though it is not in the config, and the texts of the former
    // language do not stay behind.
    service.SetLanguage(LanguageInfo{"Klingon"});
    EXPECT_EQ(service.Language().Name, "Klingon");
    EXPECT_TRUE(log.contains("Invalid Language Klingon"));
    EXPECT_TRUE(log.contains("Localization Files Not Found : Klingon"));
    EXPECT_TRUE(service.Strings().empty());
}

TEST(LanguageService, BadDataIsSkippedNotFatal) {
    engine::Resources resources;
    resources.addMemory("Localization/English/broken.json", "{ not json");
    resources.addMemory("Localization/English/good.json", R"({"Play": "Play", "Count": 3})");
    testing_support::LogCapture log;
    LanguageService service(resources);  // no config at all: English only
    EXPECT_EQ(service.Languages().size(), 1u);
    EXPECT_EQ(service.GetStringByKey("Play", "?"), "Play");
    // The number 3 is not text, so "Count" gives the fallback while "Play" from the same file
    // still loads.
    EXPECT_EQ(service.GetStringByKey("Count", "?"), "?");
    EXPECT_TRUE(log.contains("LocalizationConfig is missing"));
    EXPECT_TRUE(log.contains("english/broken") && log.contains("is not a JSON object"));
}

// The packaged texts: every language of the config has every English key, with the same placeholders.
TEST(LanguageService, PackagedTextsCoverEveryLanguageAndKeepPlaceholders) {
    engine::Resources resources({ORVANTA_ASSETS_DIR});
    testing_support::LogCapture log;
    LanguageService service(resources);
    EXPECT_EQ(service.Language(), LanguageInfo::English);
    // A copy, because the loop below switches the service to other languages while still comparing
    // with English.
    const auto english = service.StringsByFile();
    ASSERT_FALSE(english.empty());
    // Matches a number in braces with an optional format, such as {0} or {1:N2}.
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    // A multiset ignores order but counts repeats: "{0} of {1}" matches "{1}: {0}", but "{0} {0}"
    // does not match "{0}".
    auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    // The set merges the default language's second mention, so 17 counts distinct names.
    std::set<std::string> names(service.LanguageNames().begin(), service.LanguageNames().end());
    EXPECT_EQ(names.size(), 17u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        service.SetLanguage(LanguageInfo{name});
        for (const auto& [file, texts] : english) {
            // Stops the test with the file's name before at() below could throw.
            ASSERT_TRUE(service.StringsByFile().count(file)) << file;
            const auto& translated = service.StringsByFile().at(file);
            // Equal sizes, together with finding each English key below, mean the translation has
            // no extra keys either.
            EXPECT_EQ(translated.size(), texts.size()) << file;
            for (const auto& [key, text] : texts) {
                auto it = translated.find(key);
                ASSERT_NE(it, translated.end()) << key;
                EXPECT_FALSE(it->second.empty()) << key;
                EXPECT_EQ(placeholders(it->second), placeholders(text)) << key;
            }
        }
    }
    // The capture was attached before the service was built, so this covers the first load as well
    // as the switches.
    EXPECT_FALSE(log.contains("Duplicate string"));
}

}  // namespace
