/*
 * Checks the path of a configuration from JSON text to usable values: ConfigClass::Parse reads it
 * into optional fields, ConfigCheck names the fields that cannot be used, and RepairFrom replaces
 * those from the built-in copy. Absent or mistyped fields become empty optionals, and orEmpty lets
 * the tests read through missing records without checking every level. The small readers used on
 * the way, for comma lists, price tiers and wheel draws, are tested by tables of input and result.
 * The built-in copy itself must pass every check, because it is the source of the repairs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "game/core/config/CommaList.h"
#include "game/core/config/ConfigCheck.h"
#include "game/core/config/ConfigClass.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Server::Data;

// A text that does not parse is reported with its content, and the test goes on with an empty
// configuration instead of dereferencing nothing.
ConfigClass parse(const std::string& text) {
    auto config = ConfigClass::Parse(text);
    EXPECT_TRUE(config) << text;
    return config.value_or(ConfigClass{});
}

// Reads the shipped copy through its own Resources, so no engine is needed. A missing file becomes
// "", which parse then reports too.
ConfigClass builtIn() {
    engine::Resources resources({ORVANTA_ASSETS_DIR});
    auto text = resources.loadText("Config/BeanConfig");
    EXPECT_TRUE(text);
    return parse(text.value_or(""));
}

TEST(ConfigClass, AbsentFieldsAreToldFromPresentOnes) {
    // Each value here is empty or zero but present: "", 0 and []. They must stay apart from fields
    // that are not in the text at all.
    auto config = parse(R"({"Update": {"NewAppID": ""},
        "Strategies": {"Facebook_enable": 0, "Video": {"NoPay": []}}})");
    const auto& s = config.strategies();
    ASSERT_TRUE(s.Facebook_enable);
    EXPECT_EQ(*s.Facebook_enable, 0);
    EXPECT_FALSE(s.LetterHints_enable);
    // The ASSERT ends the test before the lines below dereference an empty optional.
    ASSERT_TRUE(s.Video && s.Video->NoPay);
    EXPECT_TRUE(s.Video->NoPay->empty());
    EXPECT_FALSE(s.Video->Pay);
    EXPECT_FALSE(s.Review);
    EXPECT_EQ(orEmpty(s.Review).TypeArr, std::nullopt);  // absent records read as empty ones
    ASSERT_TRUE(config.update().NewAppID);
    EXPECT_EQ(*config.update().NewAppID, "");
}

TEST(ConfigClass, AFieldOfTheWrongTypeIsAbsentAndTheRestIsKept) {
    // The capture has to exist before the parse, or the message about the bad list item would be
    // missed.
    testing_support::LogCapture log;
    // Text, a fraction, a number past the int limit of 2147483647 and a number in place of a
    // record are all refused. One bad item drops its whole list: [1, "two", 3] does not become [1,
    // 3].
    auto config = parse(R"({"Update": {}, "Strategies": {
        "Facebook_enable": "1", "LetterHints_enable": 2.5, "UFO_Enable": 3000000000,
        "MiniGames_Unlock_Levels": [1, "two", 3], "SkipLevel": 7, "AskFriends_enable": 4}})");
    const auto& s = config.strategies();
    EXPECT_FALSE(s.Facebook_enable);
    EXPECT_FALSE(s.LetterHints_enable);
    EXPECT_FALSE(s.UFO_Enable);
    EXPECT_FALSE(s.MiniGames_Unlock_Levels);
    EXPECT_FALSE(s.SkipLevel);
    // Comparing an optional with a number is true only if it is present and equal, so this covers
    // both.
    EXPECT_EQ(s.AskFriends_enable, 4);
    EXPECT_TRUE(log.contains("Strategies.MiniGames_Unlock_Levels[1] is not a whole number"));
}

// Two separate questions: Parse refuses text that is not JSON or has no object at the top, while
// IsValid also wants Update and Strategies to be objects. A file with one part missing therefore
// parses but is not valid.
TEST(ConfigClass, ValidOnlyWithBothPartsAsObjects) {
    struct Case {
        std::string text;
        bool parses;
        bool valid;
    };
    for (const auto& c : std::vector<Case>{
             {R"({"Update": {}, "Strategies": {}})", true, true},
             {R"({"Update": {}})", true, false},
             {R"({"Strategies": {}})", true, false},
             {R"({"Update": [], "Strategies": {}})", true, false},
             {R"({"Update": {}, "Strategies": null})", true, false},
             {R"([{"Update": {}, "Strategies": {}}])", false, false},
             {"", false, false},
             {"{\"Update\": {", false, false},
         }) {
        auto config = ConfigClass::Parse(c.text);
        EXPECT_EQ(config.has_value(), c.parses) << c.text;
        // The first half guards the call, so a text that did not parse counts as not valid.
        EXPECT_EQ(config && config->IsValid(), c.valid) << c.text;
    }
}

TEST(ConfigClass, TextsAndPriceListsByIndex) {
    // Each text and each Prob is a marker that tells which entry a lookup really reached.
    auto config = parse(R"({"Update": {"Popup": {"Title":
        {"US": "us", "DE": "de", "FR": "fr", "IT": "it", "ES": "es", "DK": "dk", "NL": "nl"}}},
        "Strategies": {
          "SpecialOffer": {"price0_99": [{"Prob": 0}], "price1_99": [{"Prob": 1}], "price2_99": [{"Prob": 2}],
            "price4_99": [{"Prob": 3}], "price9_99": [{"Prob": 4}], "price19_99": [{"Prob": 5}], "price_X": [{"Prob": 9}]},
          "Special_Offer_LargePayUser": {"price0_99": [{"Prob": 0}], "price1_99": [{"Prob": 1}],
            "price2_99": [{"Prob": 2}], "price4_99": [{"Prob": 3}], "price9_99": [{"Prob": 4}],
            "price19_99": [{"Prob": 5}], "price49_99": [{"Prob": 6}]}}})");
    const auto& title = orEmpty(orEmpty(config.update().Popup).Title);
    // The position is the language index. Index 5 is "nl" and 6 is "dk", although the JSON has
    // them the other way round, and from 7 on every index falls back to the "us" text.
    const std::vector<std::string> byLanguage{"us", "de", "fr", "it", "es", "nl", "dk", "us", "us",
                                              "us", "us", "us", "us", "us", "us", "us", "us"};
    for (int language = 0; language < int(byLanguage.size()); ++language)
        EXPECT_EQ(title.getValue(language), byLanguage[language]) << language;
    EXPECT_EQ(PopupitemBean{}.getValue(1), "");

    const auto& offer = orEmpty(config.strategies().SpecialOffer);
    const auto& big = orEmpty(config.strategies().Special_Offer_LargePayUser);
    // Tier 0 and unknown tiers fall back to price0_99, marker 0. The two records differ at tier 7:
    // only the one for large payers has a price49_99 list, marker 6. The unknown key price_X,
    // marker 9, is reached by no tier.
    const std::vector<int> offerProb{0, 0, 1, 2, 3, 4, 5, 0, 0};  // tier 0..8 -> the Prob marker
    const std::vector<int> bigProb{0, 0, 1, 2, 3, 4, 5, 6, 0};
    for (int tier = 0; tier < int(offerProb.size()); ++tier) {
        // at(0) throws on an empty list, so a lookup that finds nothing fails the test instead of
        // reading past the end.
        EXPECT_EQ(offer.getValue(tier).at(0).Prob, offerProb[tier]) << tier;
        EXPECT_EQ(big.getValue(tier).at(0).Prob, bigProb[tier]) << tier;
    }
}

TEST(ConfigClass, LuckyWheelDraws) {
    // The weights add up to 90, with bounds at 10, 30, 60, 80 and 90. A draw belongs to the first
    // bound above it: 29 is below 30 and gives prize 1, 30 gives prize 2. Draws from 90 on lie
    // past the total and give prize 1.
    LuckyWheelItemBean weights{10, 20, 30, 20, 10};
    const std::vector<std::pair<int, int>> prizeForDraw{{0, 0},  {9, 0},  {10, 1}, {29, 1}, {30, 2}, {59, 2},
                                                        {60, 3}, {79, 3}, {80, 4}, {89, 4}, {90, 1}, {98, 1}};
    for (auto [r, prize] : prizeForDraw) EXPECT_EQ(weights.GetNum(r), prize) << r;

    // The numbers 2, 6 and 10 are running bounds, not separate weights. The draw is taken as a
    // remainder of the last bound: 41 leaves 1, which is below 2, for index 0; 97 leaves 7, which
    // is below 10, for index 2.
    LuckyWheelStrategyBean strategy{3, std::vector<int>{2, 6, 10}};
    const std::vector<std::pair<int, int>> indexForDraw{{0, 0}, {1, 0}, {2, 1},  {5, 1},
                                                        {6, 2}, {9, 2}, {41, 0}, {97, 2}};
    for (auto [r, index] : indexForDraw) EXPECT_EQ(strategy.seletItem(r), index) << r;
    // A strategy without a list has nothing to divide by and answers index 0.
    EXPECT_EQ(LuckyWheelStrategyBean{}.seletItem(5), 0);

    // Drawn from a generator, every result is a prize.
    RandomEngine random(7);
    // The seed is fixed, so the same 200 draws are checked on every run.
    for (int i = 0; i < 200; ++i) {
        int prize = weights.GetNum(random);
        EXPECT_TRUE(prize >= 0 && prize <= 4);
    }
}

TEST(CommaList, ParsesOrRefuses) {
    EXPECT_EQ(CommaList::Ints("3, 5,9"), (std::vector<int>{3, 5, 9}));
    // Empty text is an empty list, not a refusal; callers can tell the two apart by the optional.
    EXPECT_EQ(CommaList::Ints(""), std::vector<int>{});
    EXPECT_EQ(CommaList::Ints("-1,+2"), (std::vector<int>{-1, 2}));
    // An empty item, a wrong separator, a letter, a fraction, a trailing comma and a number too
    // large for int each refuse the whole list.
    for (auto bad : {"1,,2", "1;2", "a", "1.5", "1,", "99999999999"})
        EXPECT_FALSE(CommaList::Ints(bad)) << bad;
    EXPECT_TRUE(CommaList::Contains("10,30,60", 30));
    // 30 is in the text, but "3x" spoils the list as a whole, so nothing is found in it.
    EXPECT_FALSE(CommaList::Contains("10,3x,30", 30));
    EXPECT_EQ(CommaList::Split(" us, gb ,ca"), (std::vector<std::string>{"us", "gb", "ca"}));
    // A range needs both ends. A reward is a count, a colon and such a range: "3:20-31" is 3 with
    // 20 to 31.
    EXPECT_EQ(CommaList::Range("20-40"), (CoinRange{20, 40}));
    EXPECT_FALSE(CommaList::Range("20"));
    EXPECT_FALSE(CommaList::Range("20-"));
    EXPECT_EQ(CommaList::Reward("3:20-31"), (PackReward{3, {20, 31}}));
    EXPECT_FALSE(CommaList::Reward("3-20-31"));
}

TEST(ConfigCheck, TheBuiltInCopyIsCompleteAndPassesEveryCheck) {
    auto config = builtIn();
    ASSERT_TRUE(config.IsValid());
    EXPECT_EQ(ConfigCheck::Problems(config), std::vector<std::string>{});
    // Records the getters read are all there.
    const auto& s = config.strategies();
    for (bool present :
         {s.SkipLevel.has_value(), s.RemoveADS.has_value(), s.Video.has_value(), s.SpecialOffer.has_value(),
          s.Special_Offer_LargePayUser.has_value(), s.Review.has_value(), s.Notification.has_value(),
          s.User_type.has_value(), s.LuckyWheel.has_value(), s.TestFullAds.has_value(),
          s.TestHint.has_value(), s.Test_SkipLevel.has_value(), s.TestVideoStyle.has_value(),
          s.TestVideoMoreX.has_value(), s.TestNativeAd.has_value(), config.update().Popup.has_value(),
          config.update().NewAppID.has_value()})
        EXPECT_TRUE(present);
    // orEmpty turns a missing record into an empty one, so a gap shows up here as size 0.
    EXPECT_GE(orEmpty(orEmpty(s.Notification).Content).size(), 3u);  // every notification kind
    EXPECT_FALSE(orEmpty(orEmpty(s.Video).Pay).empty());
    EXPECT_FALSE(orEmpty(orEmpty(s.Video).NoPay).empty());
    // SpecialOffer has no list of its own for tier 7, so there the check reads its price0_99 list
    // a second time.
    for (int tier = 1; tier <= 7; ++tier) {
        EXPECT_FALSE(orEmpty(s.SpecialOffer).getValue(tier).empty()) << tier;
        EXPECT_FALSE(orEmpty(s.Special_Offer_LargePayUser).getValue(tier).empty()) << tier;
    }
}

TEST(ConfigCheck, ShortOrMalformedFieldsTakeTheBuiltInValueOneByOne) {
    const auto fallback = builtIn();
    // Sound and broken fields are mixed within the same records, to show that a repair does not
    // spread. Pay_User has three letter-hint prices where four are needed and a spin reward that
    // is not a range, but its Hint_Price of 7 is fine; BannerDays uses a semicolon while BarDays
    // beside it is correct.
    auto config = parse(R"({"Update": {"Type": [{"RemindTimes": 2, "RemindVersion": "4x"}]},
      "Strategies": {
        "User_type": {"Pay_User": {"Hint_Price": 7, "LetterHints_Coins4_7": [1, 2, 3],
                                   "Definition0_7": [1, 2, 3, 4, 5, 6, 7, 8], "Spin_Reward": [{"Coins": "5"}]},
                      "NoPay_User": {"LetterHints_Coins4_7": [1, 2, 3, 4], "Definition0_7": [1, 2, 3, 4, 5, 6, 7, 8]}},
        "Review": {"Content": ["a", "b", "c"],
                   "TypeArr": [{"Level": "1,2", "Type": "0,1"}, {"Level": "1", "Type": "2"}]},
        "Notification": {"BarDays": "1,2", "BannerDays": "1;2", "Content": []},
        "LuckyWheel": {"Cost": 5, "Probability": [{"Coins_30": 99}], "Strategy": [{"RollTimes": 1, "Prob": [5, 10]}]},
        "MiniGames_Unlock_Levels": [1, 2, 3, 4, 5, 6]}})");
    // RepairFrom changes config in place and returns the paths it replaced. The comparison below
    // also fixes their order.
    auto repaired = ConfigCheck::RepairFrom(config, fallback);
    EXPECT_EQ(repaired, (std::vector<std::string>{
                            "Strategies.User_type.Pay_User.LetterHints_Coins4_7",
                            "Strategies.User_type.Pay_User.Spin_Reward",
                            "Strategies.User_type.NoPay_User.Hint_Price",  // else the hint is free
                            "Strategies.Review.TypeArr",
                            "Strategies.Notification.BannerDays",
                            "Strategies.LuckyWheel.Probability+Strategy",
                            "Update.Type",
                        }));
    const auto& s = config.strategies();
    const auto& b = fallback.strategies();
    const auto& pay = orEmpty(orEmpty(s.User_type).Pay_User);
    EXPECT_EQ(pay.LetterHints_Coins4_7, orEmpty(orEmpty(b.User_type).Pay_User).LetterHints_Coins4_7);
    EXPECT_EQ(pay.Hint_Price, 7);  // the rest of the record stays as downloaded
    EXPECT_EQ(pay.Definition0_7, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(orEmpty(orEmpty(s.User_type).NoPay_User).LetterHints_Coins4_7, (std::vector<int>{1, 2, 3, 4}));
    // The download had two entries here; after the repair the count is that of the built-in list.
    EXPECT_EQ(orEmpty(s.Review).TypeArr->size(), orEmpty(b.Review).TypeArr->size());
    EXPECT_EQ(orEmpty(s.Review).Content, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(orEmpty(s.Notification).BarDays, "1,2");
    EXPECT_EQ(orEmpty(s.Notification).BannerDays, orEmpty(b.Notification).BannerDays);
    EXPECT_EQ(orEmpty(s.LuckyWheel).Cost, 5);
    // Probability and Strategy share one path in the list above because they are replaced
    // together, while Cost in the same record keeps the downloaded 5.
    EXPECT_EQ(orEmpty(s.LuckyWheel).Probability->size(), orEmpty(b.LuckyWheel).Probability->size());
    // A second look finds nothing, so one repair pass is enough even when several fields were
    // wrong.
    EXPECT_EQ(ConfigCheck::Problems(config), std::vector<std::string>{});
}

TEST(ConfigCheck, RatingTextsMustCoverEveryRatingType) {
    const auto fallback = builtIn();
    // Rating type 2 is in use, but there is only one text, so Content is the field to replace.
    auto config = parse(R"({"Update": {}, "Strategies": {"Review": {"Content": ["only one"],
        "TypeArr": [{"Level": "1", "Type": "0"}, {"Level": "1", "Type": "0"}, {"Level": "1", "Type": "2"}]}}})");
    auto problems = ConfigCheck::Problems(config);
    // Searched for rather than compared as a whole list, since a configuration this sparse can
    // have other problems as well.
    EXPECT_NE(std::find(problems.begin(), problems.end(), "Strategies.Review.Content"), problems.end());
    ConfigCheck::RepairFrom(config, fallback);
    EXPECT_EQ(orEmpty(config.strategies().Review).Content, orEmpty(fallback.strategies().Review).Content);
}

}  // namespace

namespace {

TEST(ConfigCheck, AMissingProfileIsTakenWholeFromTheBuiltInCopy) {
    const auto fallback = builtIn();
    auto config = parse(R"({"Update": {}, "Strategies": {"User_type": {"Pay_User": {"Hint_Price": 5,
        "LetterHints_Coins4_7": [1, 2, 3, 4], "Definition0_7": [1, 2, 3, 4, 5, 6, 7, 8]}}}})");
    auto repaired = ConfigCheck::RepairFrom(config, fallback);
    // The path names the record and not a field in it: with nothing downloaded for this profile,
    // there is nothing to keep.
    EXPECT_EQ(repaired.front(), "Strategies.User_type.NoPay_User");
    const auto& types = orEmpty(config.strategies().User_type);
    const auto& builtInTypes = orEmpty(fallback.strategies().User_type);
    EXPECT_EQ(orEmpty(types.NoPay_User).Hint_Price, orEmpty(builtInTypes.NoPay_User).Hint_Price);
    EXPECT_EQ(orEmpty(types.NoPay_User).Init_Coins, orEmpty(builtInTypes.NoPay_User).Init_Coins);
    // The profile that was downloaded keeps its own price, so taking the other one whole does not
    // touch it.
    EXPECT_EQ(orEmpty(types.Pay_User).Hint_Price, 5);
}

}  // namespace
