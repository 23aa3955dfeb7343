#pragma once
// The remote strategy configuration as records: prices, rewards, switches, offer tables,
// notification texts and test settings. Field names are the JSON keys. Every field is optional
// (see JsonFields.h), so a missing key is told from a present one; readers take orEmpty(...) or
// value_or(...) where the game has a default.
//
// Many string fields hold small lists of their own: "comma lists" of numbers ("3,5,9"), date
// ranges ("06/01/2024-06/30/2024") and coin ranges ("20-40"); CommaList.h parses them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/JsonFields.h"
#include "game/core/config/RandomRange.h"

namespace quelt::strategy {

struct TestFullAdsGroup {
    Opt<int> from_level, every_x_level, every_x_second, after_level_everyone;
    template <class F>
    void map(F& f) {
        f("from_level", from_level);
        f("every_x_level", every_x_level);
        f("every_x_second", every_x_second);
        f("after_level_everyone", after_level_everyone);
    }
};

struct TestFullAds {
    Opt<int> enable;
    Opt<std::string> country;
    Opt<std::vector<TestFullAdsGroup>> all_tests;
    template <class F>
    void map(F& f) {
        f("enable", enable);
        f("country", country);
        f("all_tests", all_tests);
    }
};

struct TestHintBean {
    Opt<int> enable;
    Opt<std::string> country;
    Opt<std::vector<std::string>> group;  // per group: "hint-booster-letterhint-skip" prices
    template <class F>
    void map(F& f) {
        f("enable", enable);
        f("country", country);
        f("group", group);
    }
};

struct TestSkipLevelBean {
    Opt<std::vector<int>> AfterTime;  // minutes
    Opt<std::vector<int>> NeedCoinsByMultiplyHintPrice;
    template <class F>
    void map(F& f) {
        f("AfterTime", AfterTime);
        f("NeedCoinsByMultiplyHintPrice", NeedCoinsByMultiplyHintPrice);
    }
};

// The video-style, more-x and native-ad tests share one shape.
struct TestSwitchBean {
    Opt<int> enable;
    Opt<std::string> country;
    template <class F>
    void map(F& f) {
        f("enable", enable);
        f("country", country);
    }
};
using TestVideoStyleBean = TestSwitchBean;
using TestVideoMoreXBean = TestSwitchBean;
using TestNativeAdBean = TestSwitchBean;

}  // namespace quelt::strategy

namespace Server::Data {

// A text in several languages.
struct PopupitemBean {
    Opt<std::string> US, DE, FR, IT, ES, DK, NL;
    template <class F>
    void map(F& f) {
        f("US", US);
        f("DE", DE);
        f("FR", FR);
        f("IT", IT);
        f("ES", ES);
        f("DK", DK);
        f("NL", NL);
    }
    // By language index: 1 DE, 2 FR, 3 IT, 4 ES, 5 NL, 6 DK, every other language US.
    const std::string& getValue(int language) const;
};

struct PopupBean {
    Opt<PopupitemBean> Title, Content, Button;
    template <class F>
    void map(F& f) {
        f("Title", Title);
        f("Content", Content);
        f("Button", Button);
    }
};

struct TypeitemBean {
    Opt<int> RemindTimes;
    Opt<std::string> RemindVersion;  // comma list of versions times ten (48 is 4.8)
    template <class F>
    void map(F& f) {
        f("RemindTimes", RemindTimes);
        f("RemindVersion", RemindVersion);
    }
};

struct UpdateBean {
    Opt<PopupBean> Popup;
    Opt<std::vector<TypeitemBean>> Type;
    Opt<int> Current_Version;
    Opt<std::string> NewAppID;
    template <class F>
    void map(F& f) {
        f("Popup", Popup);
        f("Type", Type);
        f("Current_Version", Current_Version);
        f("NewAppID", NewAppID);
    }
};

struct UFOItemBean {
    Opt<std::string> SingleLevels;
    Opt<int> Regular_StartLevel, Regular_LevelIntervel;
    template <class F>
    void map(F& f) {
        f("SingleLevels", SingleLevels);
        f("Regular_StartLevel", Regular_StartLevel);
        f("Regular_LevelIntervel", Regular_LevelIntervel);
    }
};

struct UFOBean {
    Opt<UFOItemBean> EN, Other;
    template <class F>
    void map(F& f) {
        f("EN", EN);
        f("Other", Other);
    }
};

struct SkiplevelBean {
    Opt<int> SkipLevelsEnable, SkipLevelsCoins;
    Opt<std::vector<int>> SkipLevelsTimes_Letter_Words_X;
    template <class F>
    void map(F& f) {
        f("SkipLevelsEnable", SkipLevelsEnable);
        f("SkipLevelsCoins", SkipLevelsCoins);
        f("SkipLevelsTimes_Letter_Words_X", SkipLevelsTimes_Letter_Words_X);
    }
};

struct RemoveAdsitemBean {
    Opt<std::string> Level;  // comma list of 1-based level numbers
    Opt<std::string> Day;    // comma list of install days
    Opt<int> DayLevel;       // the game start in a run at which the day rule fires
    template <class F>
    void map(F& f) {
        f("Level", Level);
        f("Day", Day);
        f("DayLevel", DayLevel);
    }
};

struct RemoveADSBean {
    Opt<RemoveAdsitemBean> Nomal, Test;
    Opt<int> PopupTimes;
    Opt<std::string> TestDate;     // date range
    Opt<std::string> TestCountry;  // "x" switches the test off
    template <class F>
    void map(F& f) {
        f("Nomal", Nomal);
        f("Test", Test);
        f("PopupTimes", PopupTimes);
        f("TestDate", TestDate);
        f("TestCountry", TestCountry);
    }
};

struct FullScreenItem {
    Opt<std::string> LevelRange;
    Opt<int> Show_PerLevel;
    template <class F>
    void map(F& f) {
        f("LevelRange", LevelRange);
        f("Show_PerLevel", Show_PerLevel);
    }
};

struct FullScreenADSBean {
    Opt<std::vector<FullScreenItem>> PayCountry, Other, Test;
    Opt<std::string> TestCountry, TestTime;
    template <class F>
    void map(F& f) {
        f("PayCountry", PayCountry);
        f("Other", Other);
        f("Test", Test);
        f("TestCountry", TestCountry);
        f("TestTime", TestTime);
    }
};

struct BonusWordBean {
    Opt<std::vector<int>> EnglishBW3_7;
    Opt<int> OtherLBW2_3_4, OtherLBW5_6_7;
    Opt<std::string> TestBWCountry, TestBWLanguage;
    Opt<std::vector<int>> TestBW2_7;
    Opt<std::string> TestBWTime;
    Opt<int> TestBWCoins_Show, BWCoins_EN_Show, BWCoins_OtherL_Show;
    template <class F>
    void map(F& f) {
        f("EnglishBW3_7", EnglishBW3_7);
        f("OtherLBW2_3_4", OtherLBW2_3_4);
        f("OtherLBW5_6_7", OtherLBW5_6_7);
        f("TestBWCountry", TestBWCountry);
        f("TestBWLanguage", TestBWLanguage);
        f("TestBW2_7", TestBW2_7);
        f("TestBWTime", TestBWTime);
        f("TestBWCoins_Show", TestBWCoins_Show);
        f("BWCoins_EN_Show", BWCoins_EN_Show);
        f("BWCoins_OtherL_Show", BWCoins_OtherL_Show);
    }
};

struct VideoitemBean {
    Opt<int> Time_Interval;  // minutes between free videos
    Opt<int> Times;          // videos per day
    Opt<int> Days;           // applies while the install day is below this
    template <class F>
    void map(F& f) {
        f("Time_Interval", Time_Interval);
        f("Times", Times);
        f("Days", Days);
    }
};

struct VideoBean {
    Opt<std::string> PayCountry;  // country codes, searched as a substring
    Opt<int> LevelReach, OpenStoreTimes, Paycoin, NoPaycoin;
    Opt<std::vector<VideoitemBean>> Pay, NoPay;
    template <class F>
    void map(F& f) {
        f("PayCountry", PayCountry);
        f("LevelReach", LevelReach);
        f("OpenStoreTimes", OpenStoreTimes);
        f("Paycoin", Paycoin);
        f("NoPaycoin", NoPaycoin);
        f("Pay", Pay);
        f("NoPay", NoPay);
    }
};

struct PriceItemBean {
    Opt<std::string> SpecialPrice;
    Opt<int> Prob;  // weight out of 10
    template <class F>
    void map(F& f) {
        f("SpecialPrice", SpecialPrice);
        f("Prob", Prob);
    }
};
using PriceList = std::vector<PriceItemBean>;

struct SpecialXBean {
    Opt<std::string> Price, Coins, PurchaseID, Time;
    Opt<PopupitemBean> Content;
    template <class F>
    void map(F& f) {
        f("Price", Price);
        f("Coins", Coins);
        f("PurchaseID", PurchaseID);
        f("Time", Time);
        f("Content", Content);
    }
};

struct SpecialOfferBean {
    Opt<int> ShowTimes;
    Opt<SpecialXBean> SpecialX;
    Opt<PriceList> price0_99, price1_99, price2_99, price4_99, price9_99, price19_99, price_X;
    template <class F>
    void map(F& f) {
        f("ShowTimes", ShowTimes);
        f("SpecialX", SpecialX);
        f("price0_99", price0_99);
        f("price1_99", price1_99);
        f("price2_99", price2_99);
        f("price4_99", price4_99);
        f("price9_99", price9_99);
        f("price19_99", price19_99);
        f("price_X", price_X);
    }
    // Price tier n: 2 price1_99, 3 price2_99, 4 price4_99, 5 price9_99, 6 price19_99, else price0_99.
    const PriceList& getValue(int n) const;
};

struct SpecialOfferBigBean {
    Opt<PriceList> price0_99, price1_99, price2_99, price4_99, price9_99, price19_99, price49_99;
    template <class F>
    void map(F& f) {
        f("price0_99", price0_99);
        f("price1_99", price1_99);
        f("price2_99", price2_99);
        f("price4_99", price4_99);
        f("price9_99", price9_99);
        f("price19_99", price19_99);
        f("price49_99", price49_99);
    }
    // As SpecialOfferBean::getValue, and 7 price49_99.
    const PriceList& getValue(int n) const;
};

struct SpecialWorditemBean {
    Opt<int> Level, Coins;
    template <class F>
    void map(F& f) {
        f("Level", Level);
        f("Coins", Coins);
    }
};

struct SpecialWordBean {
    Opt<std::vector<SpecialWorditemBean>> Set, Test;
    Opt<std::string> TestCountry, TestTime;
    template <class F>
    void map(F& f) {
        f("Set", Set);
        f("Test", Test);
        f("TestCountry", TestCountry);
        f("TestTime", TestTime);
    }
};

struct ReviewItemBean {
    Opt<std::string> Country;  // country codes, searched as a substring
    Opt<std::string> Level;    // comma list of 1-based level numbers
    Opt<std::string> Type;     // comma list of rating types, parallel to Level
    template <class F>
    void map(F& f) {
        f("Country", Country);
        f("Level", Level);
        f("Type", Type);
    }
};

struct ReviewBean {
    Opt<std::vector<std::string>> Content;  // English rating texts by rating type
    Opt<std::vector<ReviewItemBean>> TypeArr;
    template <class F>
    void map(F& f) {
        f("Content", Content);
        f("TypeArr", TypeArr);
    }
};

struct NotificationItemBean {
    Opt<PopupitemBean> Sentence;  // "x": use the built-in text
    Opt<std::string> Days;        // comma list of day offsets
    template <class F>
    void map(F& f) {
        f("Sentence", Sentence);
        f("Days", Days);
    }
};

struct NotificationBean {
    Opt<std::vector<NotificationItemBean>> Content;
    Opt<std::string> BarDays, BannerDays;  // comma lists of day offsets
    template <class F>
    void map(F& f) {
        f("Content", Content);
        f("BarDays", BarDays);
        f("BannerDays", BannerDays);
    }
};

struct RewardItem {
    Opt<std::string> Coins;  // coin range "min-max"
    Opt<int> Prob;           // weight out of 10
    template <class F>
    void map(F& f) {
        f("Coins", Coins);
        f("Prob", Prob);
    }
};

struct Usertype {
    Opt<int> UFO_Coins, Init_Coins, Hint_Price;
    Opt<std::vector<int>> LetterHints_Coins4_7;    // by word length 4 to 7
    Opt<std::vector<int>> Definition0_7;           // by word length 0 to 7
    Opt<std::vector<std::string>> Package_reward;  // "pack:min-max"
    Opt<std::vector<RewardItem>> Spin_Reward;
    template <class F>
    void map(F& f) {
        f("UFO_Coins", UFO_Coins);
        f("Init_Coins", Init_Coins);
        f("Hint_Price", Hint_Price);
        f("LetterHints_Coins4_7", LetterHints_Coins4_7);
        f("Definition0_7", Definition0_7);
        f("Package_reward", Package_reward);
        f("Spin_Reward", Spin_Reward);
    }
};

struct UserTypeBean {
    Opt<Usertype> Pay_User, NoPay_User;
    template <class F>
    void map(F& f) {
        f("Pay_User", Pay_User);
        f("NoPay_User", NoPay_User);
    }
};

struct LuckyWheelItemBean {
    // Weights out of 99 of the five prizes, in prize order.
    Opt<int> Definition, Coins_30, Coins_100, Hint_1, Letter_Hints_1;
    template <class F>
    void map(F& f) {
        f("Definition", Definition);
        f("Coins_30", Coins_30);
        f("Coins_100", Coins_100);
        f("Hint_1", Hint_1);
        f("Letter_Hints_1", Letter_Hints_1);
    }
    // Prize 0..4 for a draw r in 0..98: the first prize whose weight exceeds what is left of r
    // after the weights before it; 1 when none does.
    int GetNum(int r) const;
    int GetNum(RandomEngine& random) const { return GetNum(RandomRange(random, 0, 99)); }
};

struct LuckyWheelStrategyBean {
    Opt<int> RollTimes;
    Opt<std::vector<int>> Prob;  // ascending thresholds out of 10
    template <class F>
    void map(F& f) {
        f("RollTimes", RollTimes);
        f("Prob", Prob);
    }
    // For a draw r in 0..99: the first index whose threshold exceeds r mod 10; 0 when none does.
    int seletItem(int r) const;
    int seletItem(RandomEngine& random) const { return seletItem(RandomRange(random, 0, 100)); }
};

struct LuckyWheelBean {
    Opt<std::string> Country;
    Opt<int> Enable, RepeatRange, Cost;
    Opt<std::vector<LuckyWheelItemBean>> Probability;
    Opt<std::vector<LuckyWheelStrategyBean>> Strategy;
    template <class F>
    void map(F& f) {
        f("Country", Country);
        f("Enable", Enable);
        f("RepeatRange", RepeatRange);
        f("Cost", Cost);
        f("Probability", Probability);
        f("Strategy", Strategy);
    }
};

struct StrategyBean {
    Opt<int> DailyChallenge_enable, Facebook_enable, AskFriends_enable, LetterHints_enable, UFO_Enable;
    Opt<UFOBean> UFO_Levels;
    Opt<SkiplevelBean> SkipLevel;
    Opt<PopupitemBean> AskFriends_words;
    Opt<RemoveADSBean> RemoveADS;
    Opt<FullScreenADSBean> FullScreenADS;
    Opt<BonusWordBean> BonusWord;
    Opt<VideoBean> Video;
    Opt<SpecialOfferBean> SpecialOffer;
    Opt<SpecialOfferBigBean> Special_Offer_LargePayUser;
    Opt<SpecialWordBean> SpecialWord;
    Opt<ReviewBean> Review;
    Opt<NotificationBean> Notification;
    Opt<UserTypeBean> User_type;
    Opt<LuckyWheelBean> LuckyWheel;
    Opt<quelt::strategy::TestFullAds> TestFullAds;
    Opt<int> Test_India_HintDiscount_V4_6;         // last discount day as yyyymmdd; 0: 2010-09-01
    Opt<std::string> Test_Level_TestCountry_V4_8;  // comma list of country codes
    Opt<quelt::strategy::TestHintBean> TestHint;
    Opt<quelt::strategy::TestSkipLevelBean> Test_SkipLevel;
    Opt<std::vector<int>> MiniGames_Unlock_Levels;  // by mini-game entry
    Opt<quelt::strategy::TestVideoStyleBean> TestVideoStyle;
    Opt<quelt::strategy::TestVideoMoreXBean> TestVideoMoreX;
    Opt<quelt::strategy::TestNativeAdBean> TestNativeAd;
    template <class F>
    void map(F& f) {
        f("DailyChallenge_enable", DailyChallenge_enable);
        f("Facebook_enable", Facebook_enable);
        f("AskFriends_enable", AskFriends_enable);
        f("LetterHints_enable", LetterHints_enable);
        f("UFO_Enable", UFO_Enable);
        f("UFO_Levels", UFO_Levels);
        f("SkipLevel", SkipLevel);
        f("AskFriends_words", AskFriends_words);
        f("RemoveADS", RemoveADS);
        f("FullScreenADS", FullScreenADS);
        f("BonusWord", BonusWord);
        f("Video", Video);
        f("SpecialOffer", SpecialOffer);
        f("Special_Offer_LargePayUser", Special_Offer_LargePayUser);
        f("SpecialWord", SpecialWord);
        f("Review", Review);
        f("Notification", Notification);
        f("User_type", User_type);
        f("LuckyWheel", LuckyWheel);
        f("TestFullAds", TestFullAds);
        f("Test_India_HintDiscount_V4_6", Test_India_HintDiscount_V4_6);
        f("Test_Level_TestCountry_V4_8", Test_Level_TestCountry_V4_8);
        f("TestHint", TestHint);
        f("Test_SkipLevel", Test_SkipLevel);
        f("MiniGames_Unlock_Levels", MiniGames_Unlock_Levels);
        f("TestVideoStyle", TestVideoStyle);
        f("TestVideoMoreX", TestVideoMoreX);
        f("TestNativeAd", TestNativeAd);
    }
};

// The whole document.
struct ConfigClass {
    Opt<UpdateBean> Update;
    Opt<StrategyBean> Strategies;
    template <class F>
    void map(F& f) {
        f("Update", Update);
        f("Strategies", Strategies);
    }

    // The records of a JSON text; nullopt when the text is not a JSON object. Fields of the
    // wrong type are logged and read as absent.
    static std::optional<ConfigClass> Parse(std::string_view text);
    // A configuration the game can run on: both parts are present.
    bool IsValid() const { return Update.has_value() && Strategies.has_value(); }

    const UpdateBean& update() const { return orEmpty(Update); }
    const StrategyBean& strategies() const { return orEmpty(Strategies); }
};

}  // namespace Server::Data
