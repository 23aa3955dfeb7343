/*
 * Developer actions that write straight to the preferences, most of them with the number that
 * typed reads from the input field. When typed gives nothing, the action leaves the preferences as
 * they are.
 */
#include "game/core/devtools/cheluetest.h"

#ifndef NDEBUG
#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace {
constexpr std::string_view kTag = "cheluetest";
constexpr std::string_view kTestGroups[] = {"wordtest4_8", "discounttype4_6", "indiatest4_7", "testluckwheel4_7"};
}  // namespace

void cheluetest::Awake() {
    if (!ShareClass::TestMode) gameObject().SetActive(false);
}

std::optional<int> cheluetest::typed() const {
    if (!number) return std::nullopt;
    const std::string& text = number->text();
    int value = 0;
    // The whole text must be one int: "12" gives 12 and "-50" gives -50, while "12a", " 12", an
    // empty field and a number too large for int are refused.
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) {
        engine::Log::warning(kTag, "not a number: '" + text + "'");
        return std::nullopt;
    }
    return value;
}

void cheluetest::ClearAllAndQuit() {
    auto& prefs = GameContext::prefs();
    // Totalcoin goes too, so GameData::Start takes the next run for a first run.
    prefs.DeleteAll();
    prefs.Save();
    engine().quit();
}

void cheluetest::SetNewestLevel() {
    if (auto v = typed()) GameContext::prefs().SetInt(ShareClass::NowlArr[size_t(ShareClass::languenow)], *v);
}

void cheluetest::AddCoins() {
    if (auto v = typed()) PrefKeys::Totalcoin.SetInt(PrefKeys::Totalcoin.GetInt() + *v);
}

void cheluetest::SetUserType() {
    if (auto v = typed()) PrefKeys::usertype4_0.SetInt(*v);
}

void cheluetest::SetTestGroup(std::string_view key) {
    // Checked first, so that a mistyped key cannot create a stray preference.
    if (std::ranges::find(kTestGroups, key) == std::end(kTestGroups)) {
        engine::Log::warning(kTag, "no test group '" + std::string(key) + "'");
        return;
    }
    if (auto v = typed()) GameContext::prefs().SetInt(key, *v);
}

void cheluetest::SetCountry() {
    if (!number) return;
    std::string code = number->text();
    // Taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    PrefKeys::Contry.SetString(code);
}
#endif
