#include "game/core/config/ConfigCheck.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "game/core/config/CommaList.h"

namespace ConfigCheck {
namespace {
using namespace Server::Data;
constexpr std::string_view kTag = "Config";

// Lengths the getters index up to.
constexpr std::size_t kLetterHintPrices = 4;  // word lengths 4 to 7
constexpr std::size_t kDefinitionPrices = 8;  // word lengths 0 to 7
constexpr std::size_t kReviewRows = 3;        // rating rows 0, 1 and 2
constexpr std::size_t kMiniGames = 5;
// Coins a single price or reward may be: more than any play could need, far from overflow.
constexpr int kMaxCoins = 100000;

// One step along a path of optional records: creates the record when writing, reads an empty
// one when only looking. One accessor then serves both the check and the repair.
template <class T>
T& at(Opt<T>& field) {
    if (!field) field.emplace();
    return *field;
}
template <class T>
const T& at(const Opt<T>& field) {
    return orEmpty(field);
}

struct Rule {
    std::string name;
    std::function<bool(const ConfigClass&)> ok;
    std::function<void(ConfigClass& config, const ConfigClass& builtIn)> repair;
};

// A rule on one field, reached by `path` (a generic lambda from a config to the field).
template <class Path, class Check>
Rule fieldRule(std::string name, Path path, Check check) {
    return {std::move(name), [path, check](const ConfigClass& c) { return check(path(c)); },
            [path](ConfigClass& c, const ConfigClass& builtIn) { path(c) = path(builtIn); }};
}

template <class T>
auto minLength(std::size_t n) {
    return [n](const Opt<std::vector<T>>& list) { return list && list->size() >= n; };
}

// A reward drawn from min (inclusive) to max (exclusive) coins.
bool coinRangeOk(const std::optional<CoinRange>& range) {
    return range && range->min >= 0 && range->min < range->max && range->max <= kMaxCoins;
}

// Absent is fine; present must parse.
auto parsesAsInts = [](const Opt<std::string>& text) { return !text || CommaList::Ints(*text).has_value(); };

bool reviewRowsOk(const Opt<std::vector<ReviewItemBean>>& rows) {
    if (!rows || rows->size() < kReviewRows) return false;
    return std::all_of(rows->begin(), rows->end(), [](const ReviewItemBean& row) {
        auto levels = CommaList::Ints(orEmpty(row.Level));
        auto types = CommaList::Ints(orEmpty(row.Type));
        return levels && types && types->size() >= levels->size() &&
               std::all_of(types->begin(), types->end(), [](int t) { return t >= 0; });
    });
}

// Every rating type the rows can ask for has an English text.
bool reviewTextsOk(const ReviewBean& review) {
    std::size_t needed = 0;
    for (const auto& row : orEmpty(review.TypeArr))
        for (int type : CommaList::Ints(orEmpty(row.Type)).value_or(std::vector<int>{}))
            needed = std::max(needed, std::size_t(type) + 1);
    return orEmpty(review.Content).size() >= needed;
}

bool luckyWheelOk(const LuckyWheelBean& wheel) {
    std::size_t needed = 1;  // index 0 is used when no strategy row applies
    for (const auto& row : orEmpty(wheel.Strategy)) needed = std::max(needed, orEmpty(row.Prob).size());
    return orEmpty(wheel.Probability).size() >= needed;
}

template <class T, class Part>
auto everyEntry(Part part) {
    return [part](const Opt<std::vector<T>>& list) {
        return std::all_of(orEmpty(list).begin(), orEmpty(list).end(), part);
    };
}

// `profile` reaches the optional record itself, so its absence can be seen.
void addProfileRules(std::vector<Rule>& rules, std::string name, auto profile) {
    // Without its record a profile would sell everything for nothing: take the built-in one whole.
    rules.push_back(fieldRule(name, profile, [](const Opt<Usertype>& record) { return record.has_value(); }));
    auto field = [profile](auto member) {
        return [ profile, member ](auto& c) -> auto& {
            return at(profile(c)).*member;
        };
    };
    // A missing price would make the hint free.
    rules.push_back(fieldRule(name + ".Hint_Price", field(&Usertype::Hint_Price),
                              [](const Opt<int>& price) { return price.has_value(); }));
    rules.push_back(fieldRule(name + ".LetterHints_Coins4_7", field(&Usertype::LetterHints_Coins4_7),
                              minLength<int>(kLetterHintPrices)));
    rules.push_back(fieldRule(name + ".Definition0_7", field(&Usertype::Definition0_7),
                              minLength<int>(kDefinitionPrices)));
    rules.push_back(fieldRule(name + ".Package_reward", field(&Usertype::Package_reward),
                              everyEntry<std::string>([](const std::string& s) {
                                  auto reward = CommaList::Reward(s);
                                  return reward && coinRangeOk(reward->coins);
                              })));
    rules.push_back(fieldRule(name + ".Spin_Reward", field(&Usertype::Spin_Reward),
                              everyEntry<RewardItem>([](const RewardItem& r) {
                                  return coinRangeOk(CommaList::Range(orEmpty(r.Coins)));
                              })));
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = [] {
        std::vector<Rule> r;
        auto strategies = [](auto& c) -> auto& {
            return at(c.Strategies);
        };
        auto userType = [strategies](auto& c) -> auto& {
            return at(strategies(c).User_type);
        };
        addProfileRules(
            r,
            "Strategies.User_type.Pay_User", [userType](auto& c) -> auto& { return userType(c).Pay_User; });
        addProfileRules(
            r, "Strategies.User_type.NoPay_User", [userType](auto& c) -> auto& {
                return userType(c).NoPay_User;
            });

        auto review = [strategies](auto& c) -> auto& {
            return at(strategies(c).Review);
        };
        r.push_back(fieldRule(
            "Strategies.Review.TypeArr", [review](auto& c) -> auto& { return review(c).TypeArr; },
            reviewRowsOk));
        // After the rows, so the texts are checked against the rows that will be used.
        r.push_back(
            {"Strategies.Review.Content", [review](const ConfigClass& c) { return reviewTextsOk(review(c)); },
             [review](ConfigClass& c, const ConfigClass& b) { review(c).Content = review(b).Content; }});

        auto notification = [strategies](auto& c) -> auto& {
            return at(strategies(c).Notification);
        };
        r.push_back(fieldRule(
            "Strategies.Notification.BarDays",
            [notification](auto& c) -> auto& { return notification(c).BarDays; }, parsesAsInts));
        r.push_back(fieldRule(
            "Strategies.Notification.BannerDays",
            [notification](auto& c) -> auto& { return notification(c).BannerDays; }, parsesAsInts));
        r.push_back(fieldRule(
            "Strategies.Notification.Content",
            [notification](auto& c) -> auto& { return notification(c).Content; },
            everyEntry<NotificationItemBean>(
                [](const NotificationItemBean& n) { return parsesAsInts(n.Days); })));

        auto removeAds = [strategies](auto& c) -> auto& {
            return at(strategies(c).RemoveADS);
        };
        auto adsItemOk = [](const Opt<RemoveAdsitemBean>& item) {
            return parsesAsInts(orEmpty(item).Level) && parsesAsInts(orEmpty(item).Day);
        };
        r.push_back(fieldRule(
            "Strategies.RemoveADS.Nomal", [removeAds](auto& c) -> auto& { return removeAds(c).Nomal; },
            adsItemOk));
        r.push_back(fieldRule(
            "Strategies.RemoveADS.Test", [removeAds](auto& c) -> auto& { return removeAds(c).Test; },
            adsItemOk));

        // The wheel's two tables index each other: they are replaced together.
        auto wheel = [strategies](auto& c) -> auto& {
            return at(strategies(c).LuckyWheel);
        };
        r.push_back({"Strategies.LuckyWheel.Probability+Strategy",
                     [wheel](const ConfigClass& c) { return luckyWheelOk(wheel(c)); },
                     [wheel](ConfigClass& c, const ConfigClass& b) {
                         wheel(c).Probability = wheel(b).Probability;
                         wheel(c).Strategy = wheel(b).Strategy;
                     }});

        r.push_back(fieldRule(
            "Strategies.MiniGames_Unlock_Levels",
            [strategies](auto& c) -> auto& { return strategies(c).MiniGames_Unlock_Levels; },
            minLength<int>(kMiniGames)));

        r.push_back(fieldRule(
            "Update.Type", [](auto& c) -> auto& { return at(c.Update).Type; },
            everyEntry<TypeitemBean>([](const TypeitemBean& t) { return parsesAsInts(t.RemindVersion); })));
        return r;
    }();
    return list;
}

// --- Ranges of the whole numbers ---
// Levels, days, seconds, counts and weights.
constexpr int kMaxCount = 10000000;

struct NumberRange {
    int min, max;
};

// By the field's own name: prices cost at least one coin, the wheel's repeat range may be -1 (never
// repeat), the discount day is a yyyymmdd date; everything else counts or waits and is never
// negative.
NumberRange rangeOf(std::string_view name) {
    static const std::map<std::string_view, NumberRange, std::less<>> named = {
        {"Hint_Price", {1, kMaxCoins}},
        {"LetterHints_Coins4_7", {1, kMaxCoins}},
        {"Definition0_7", {1, kMaxCoins}},
        {"SkipLevelsCoins", {1, kMaxCoins}},
        {"Cost", {1, kMaxCoins}},
        {"NeedCoinsByMultiplyHintPrice", {1, 1000}},
        {"Init_Coins", {0, kMaxCoins}},
        {"UFO_Coins", {0, kMaxCoins}},
        {"Paycoin", {0, kMaxCoins}},
        {"NoPaycoin", {0, kMaxCoins}},
        {"Coins", {0, kMaxCoins}},
        {"RepeatRange", {-1, kMaxCount}},
        {"Test_India_HintDiscount_V4_6", {0, 99991231}},
    };
    auto it = named.find(name);
    return it != named.end() ? it->second : NumberRange{0, kMaxCount};
}

std::string_view fieldName(std::string_view path) {
    if (auto bracket = path.find('['); bracket != std::string_view::npos) path = path.substr(0, bracket);
    if (auto dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(dot + 1);
    return path;
}

// Walks every whole number of a configuration with its path ("Strategies.Video.Pay[2].Times");
// `visit(path, value)` returns false to drop a field that has no other value to take.
template <class Visit>
class NumberWalk {
public:
    NumberWalk(std::string path, Visit& visit) : path_(std::move(path)), visit_(visit) {}

    template <class T>
    void operator()(const char* key, Opt<T>& field) {
        if (!field) return;
        const std::string path = path_.empty() ? key : path_ + "." + key;
        if constexpr (std::is_same_v<T, int>) {
            if (!visit_(path, *field)) field.reset();
        } else {
            walk(path, *field);
        }
    }

private:
    void walk(const std::string&, std::string&) {}
    void walk(const std::string& path, int& value) { visit_(path, value); }
    template <class T>
    void walk(const std::string& path, std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) walk(path + "[" + std::to_string(i) + "]", list[i]);
    }
    template <ConfigRecord R>
    void walk(const std::string& path, R& record) {
        NumberWalk inner(path, visit_);
        record.map(inner);
    }

    std::string path_;
    Visit& visit_;
};

template <class Visit>
void walkNumbers(ConfigClass& config, Visit visit) {
    NumberWalk<Visit> walker("", visit);
    config.map(walker);
}

// Prices, counts and rewards outside what their use allows take the built-in value, as a missing
// field does; a number the built-in copy lacks is dropped (or, inside a list, moved into range).
std::vector<std::string> repairRanges(ConfigClass& config, const ConfigClass& builtIn) {
    std::map<std::string, int> builtInNumbers;
    ConfigClass copy = builtIn;
    walkNumbers(copy, [&](const std::string& path, int& value) {
        builtInNumbers.emplace(path, value);
        return true;
    });
    std::vector<std::string> repaired;
    walkNumbers(config, [&](const std::string& path, int& value) {
        const NumberRange range = rangeOf(fieldName(path));
        if (value >= range.min && value <= range.max) return true;
        repaired.push_back(path);
        engine::Log::warning(kTag, path + " = " + std::to_string(value) + " is outside " +
                                       std::to_string(range.min) + ".." + std::to_string(range.max) +
                                       "; the built-in value is used");
        auto it = builtInNumbers.find(path);
        if (it != builtInNumbers.end()) {
            value = std::clamp(it->second, range.min, range.max);
            return true;
        }
        value = std::clamp(value, range.min, range.max);
        return path.back() == ']';  // a list keeps its positions
    });
    return repaired;
}

}  // namespace

std::vector<std::string> Problems(const ConfigClass& config) {
    std::vector<std::string> names;
    for (const auto& rule : rules())
        if (!rule.ok(config)) names.push_back(rule.name);
    ConfigClass copy = config;
    walkNumbers(copy, [&](const std::string& path, int& value) {
        const NumberRange range = rangeOf(fieldName(path));
        if (value < range.min || value > range.max) names.push_back(path);
        return true;
    });
    return names;
}

std::vector<std::string> RepairFrom(ConfigClass& config, const ConfigClass& builtIn) {
    std::vector<std::string> names;
    for (const auto& rule : rules()) {
        if (rule.ok(config)) continue;
        rule.repair(config, builtIn);
        names.push_back(rule.name);
        engine::Log::warning(kTag,
                             rule.name + " is missing, too short or malformed; the built-in value is used");
    }
    for (auto& name : repairRanges(config, builtIn)) names.push_back(std::move(name));
    return names;
}

}  // namespace ConfigCheck
