/*
 * Expands one macro list into typed constants, so a row added to the list becomes a member of
 * PrefKeys without a second edit in this header. Keys that vary by language can't be constants.
 * They are built at run time from a prefix and a language index, and the caller passes the
 * resulting string to the preference store. Single keys can be listed as pointers and found by
 * name, while families are described by a label, a count and a function that builds each key.
 * Stored names are what saved games are read by, so changing one makes the value already on a
 * device unreachable.
 */
#pragma once
// The registry of every preference key the game keeps: single keys as named constants, and the
// per-language key families with the rule that builds each family's keys. Every reader and
// writer names a key through here, so one key is used under one name and one type.
//
// Dates are stored as short dates of the current culture, times of day as
// "yyyy-MM-dd HH:mm:ss"; flags are ints 0/1 unless they are presence flags.
#include <span>
#include <string>
#include <string_view>

#include "game/core/state/PrefKey.h"

// KEY(identifier, type, stored name, value when missing, owner)
// FLAG(identifier, type, stored name, owner): presence is the value.
#define ORVANTA_PREF_KEYS(KEY, FLAG)                                                                        \
    KEY(Totalcoin, Int, "Totalcoin", 0, "scjinbi")                                                          \
    KEY(hsales, Int, "hsales", 0, "coin shop")                                                              \
    KEY(Sound, Int, "Sound", 0, "SettingP")                                                                 \
    KEY(IsBGMOn, Int, "IsBGMOn", 0, "SettingP")                                                             \
    KEY(IsAllowNoti, Int, "IsAllowNoti", 0, "SettingP")                                                     \
    KEY(language, Int, "language", 0, "language picker")                                                    \
    KEY(Themetype, Int, "Themetype", 0, "mode chooser")                                                     \
    KEY(ThemeIndex_Orvanta2, Int, "ThemeIndex_Orvanta2", 0, "ThemeManager")                                 \
    FLAG(IsDiableRedpoint_Orvanta2, Int, "IsDiableRedpoint_Orvanta2", "SettingP")                           \
    KEY(Version_Orvanta2, Float, "Version_Orvanta2", 0, "GameData")                                         \
    KEY(remindCountVersion3_0, Int, "remindCountVersion3_0", 0, "update panel")                             \
    KEY(IsNewUser, Int, "IsNewUser", 0, "GameData")                                                         \
    KEY(anzhuandate, String, "anzhuandate", "", "GameData")                                                 \
    KEY(Nohints, Int, "Nohints", 0, "scjinbi")                                                              \
    KEY(Tosc, Int, "Tosc", 0, "coin shop")                                                                  \
    KEY(launch, Int, "launch", 0, "GameData")                                                               \
    KEY(CommonDataManager_GameOpenCount, Int, "CommonDataManager_GameOpenCount", 0, "CommonDataManager")    \
    KEY(CommonDataManager_PurchasedCount, Int, "CommonDataManager_PurchasedCount", 0, "CommonDataManager")  \
    FLAG(is_Invariant_CultureUser_Key_0, Int, "is_Invariant_CultureUser_Key_0", "start-up")                 \
    KEY(hasConvertKey, Int, "hasConvertKey", 0, "TimeConvertTool")                                          \
    KEY(hasConvertCalendarKey, Int, "hasConvertCalendarKey", 0, "TimeConvertTool")                          \
    KEY(isNewUserAfterV43Key, Int, "isNewUserAfterV43Key", 0, "TimeConvertTool")                            \
    /* missing means today: the first new-day check stores it */                                            \
    KEY(LastLoginTime, String, "LastLoginTime", "", "TimeConvertTool")                                      \
    KEY(activetime, Int, "activetime", 0, "jiluActivetime")                                                 \
    FLAG(drdata, Int, "drdata", "chelue")                                                                   \
    KEY(jilibofangnum, Int, "jilibofangnum", 0, "chelue")                                                   \
    KEY(TodayspecialId, Int, "TodayspecialId", 0, "chelue")                                                 \
    FLAG(giftday, String, "giftday", "periodic gift")                                                       \
    KEY(lbanben, Float, "lbanben", 0, "chelue")                                                             \
    FLAG(Contry, String, "Contry", "NewCelue")                                                              \
    KEY(usertype4_0, Int, "usertype4_0", 0, "developer console")                                            \
    FLAG(wordtest4_8, Int, "wordtest4_8", "NewCelue")                                                       \
    KEY(discounttype4_6, Int, "discounttype4_6", 0, "NewCelue")                                             \
    KEY(indiatest4_7, Int, "indiatest4_7", 0, "NewCelue")                                                   \
    KEY(testluckwheel4_7, Int, "testluckwheel4_7", 0, "NewCelue")                                           \
    KEY(RemAdsDay, Int, "RemAdsDay", 0, "NewCelue")                                                         \
    KEY(removePopTimes, Int, "removePopTimes", 0, "NewCelue")                                               \
    KEY(luckywheeltotal, Int, "luckywheeltotal", 0, "NewCelue")                                             \
    KEY(buynums4_4, Int, "buynums4_4", 0, "NewCelue")                                                       \
    FLAG(buytypebig, Int, "buytypebig", "NewCelue")                                                         \
    FLAG(rted, Int, "rted", "Android helpers")                                                              \
    FLAG(facebook_id, String, "facebook_id", "save-server sync")                                            \
    FLAG(HaveShowInterstitial, Int, "HaveShowInterstitial", "AD")                                           \
    FLAG(IsIOSNewUser3_4, String, "IsIOSNewUser3.4", "SettingP")                                            \
    KEY(Freetime, String, "Freetime", "", "free coins")                                                     \
    KEY(scted, Int, "scted", 0, "free coins")                                                               \
    KEY(coins_given, Int, "coins_given", 0, "scjinbi")                                                      \
    FLAG(sctime, String, "sctime", "coin shop")                                                             \
    KEY(speDate, String, "speDate", "", "coin shop")                                                        \
    FLAG(spetime, String, "spetime", "coin shop")                                                           \
    KEY(wtobuy, Int, "wtobuy", 0, "coin shop")                                                              \
    FLAG(date, String, "date", "seven-day login box")                                                       \
    KEY(serialday4_7, Int, "serialday4_7", 0, "seven-day login box")                                        \
    KEY(dailytype4_7, Int, "dailytype4_7", 0, "seven-day login box")                                        \
    FLAG(discounthinttime4_4, String, "discounthinttime4_4", "hint discount")                               \
    KEY(skiplevelnum4_4, Int, "skiplevelnum4_4", 0, "hint discount")                                        \
    KEY(luckhint4_4, Int, "luckhint4_4", 0, "lucky wheel")                                                  \
    KEY(luckletterhint4_4, Int, "luckletterhint4_4", 0, "lucky wheel")                                      \
    KEY(luckdefine4_4, Int, "luckdefine4_4", 0, "lucky wheel")                                              \
    KEY(mulhintLV, Int, "mulhintLV", 0, "Mulhint")                                                          \
    FLAG(buykeynumlevel4_6, Int, "buykeynumlevel4_6", "GameScene")                                          \
    KEY(buykeyyd4_6, Int, "buykeyyd4_6", 0, "board guides")                                                 \
    FLAG(hintyd, Int, "hintyd", "board guides")                                                             \
    FLAG(huaciyd, Int, "huaciyd", "board guides")                                                           \
    FLAG(havedicyd, Int, "havedicyd", "board guides")                                                       \
    KEY(huacipand4_3, Int, "huacipand4_3", 0, "board guides")                                               \
    FLAG(frogyd4_3, Int, "4_3frogyd", "board guides")                                                       \
    FLAG(gamebtnchangein4_8, Int, "gamebtnchangein4_8", "board guides")                                     \
    KEY(Orvanta_IsDailyOpenDialogHasShow, Int, "Orvanta_IsDailyOpenDialogHasShow", 0, "daily popups")       \
    FLAG(Orvanta_IsHasShowedDailyRewardGuide, Int, "Orvanta_IsHasShowedDailyRewardGuide", "daily calendar") \
    KEY(TestVideoStyle_dailyType3, Int, "TestVideoStyle_dailyType3", 0, "daily finish panel")               \
    FLAG(LetterSwapGuide, Int, "LetterSwapGuide", "mini games")                                             \
    FLAG(MoleAttackGuide, Int, "MoleAttackGuide", "mini games")                                             \
    FLAG(SwipeGuide, Int, "SwipeGuide", "mini games")                                                       \
    FLAG(SynonymsGuide, Int, "SynonymsGuide", "mini games")                                                 \
    FLAG(AntonymGuide, Int, "AntonymGuide", "mini games")                                                   \
    KEY(PlayerLoginDaysCount_KEY, Int, "PlayerLoginDaysCount_KEY", 1, "analytics")                          \
    KEY(AdjustUser_KEY_en, Int, "AdjustUser_KEY_en", 0, "attribution")                                      \
    KEY(LevelCompleteCount_KEY_en, Int, "LevelCompleteCount_KEY_en", 0, "attribution")                      \
    KEY(ShowAdCount_KEY_en, Int, "ShowAdCount_KEY_en", 0, "attribution")                                    \
    KEY(TestFullAdsHelper_last_ads_show_time, String, "TestFullAdsHelper_last_ads_show_time", "",           \
        "A/B strategies")                                                                                   \
    KEY(TestFullAdsHelper_finish_level_count_when_last_ads_show, Int,                                       \
        "TestFullAdsHelper_finish_level_count_when_last_ads_show", 0, "A/B strategies")                     \
    KEY(TestHintUserType_Orvanta2, Int, "TestHintUserType_Orvanta2", 0, "A/B strategies")                   \
    KEY(TestVideoMoreXUserType_Orvanta2, Int, "TestVideoMoreXUserType_Orvanta2", 0, "A/B strategies")       \
    KEY(TestVideoStyleUserType_Orvanta2, Int, "TestVideoStyleUserType_Orvanta2", 0, "A/B strategies")       \
    FLAG(TestNativeAdUserType_Orvanta2, Int, "TestNativeAdUserType_Orvanta2", "A/B strategies")             \
    FLAG(FixedVideoType_Orvanta2, Int, "FixedVideoType_Orvanta2", "A/B strategies")

// A family of keys, one per language (or per sibling app): `key(i)` for i below `count`.
struct PrefFamily {
    // A view that owns no text, so it has to point at characters that live as long as the family
    // entry, as a string literal does.
    std::string_view label;
    // One type covers the whole family: every key that the builder returns is read and written as
    // this type, whatever the index.
    PrefType type;
    // When true, a stored 0 or empty string still counts as set, and only deleting the key clears
    // it. When false, the stored value itself carries the meaning.
    bool flag;  // presence is the value
    // Plays the same part as the last argument of KEY and FLAG: descriptive text that names the
    // user of the keys and forms no part of any stored name.
    std::string_view owner;
    // Exclusive upper bound for the index. A family with one key for each of the 17 languages has
    // count 17 and valid indices 0 to 16.
    int count;
    // A plain function pointer, so a builder can't capture anything and must work from the index
    // alone. LatestLevel and Ewkey already have this signature; LanguageSuffixed and BestScore
    // take a further text argument and need a small wrapper that fixes it. The string comes back
    // by value, so the caller may keep it.
    std::string (*key)(int index);
};

// Holds only static members, so no instance is needed. For a single key, callers use the constant
// itself, as in HaveShowInterstitial.Exists(). For a language key they combine a prefix constant
// with an index, as ShareClass does when it passes DailyBtnStatePrefix and its current language to
// LanguageSuffixed.
class PrefKeys {
public:
// The type column is pasted in as the name of a PrefKey factory, so it must be one that PrefKey
// really has. The row for Version_Orvanta2 turns into PrefKey::Float("Version_Orvanta2", 0,
// "GameData"). The fourth argument is what a reader gets when nothing is stored, which is 1 for
// PlayerLoginDaysCount_KEY and 0 or empty text for the other KEY rows.
#define ORVANTA_PREF_KEY(id, kind, name, dflt, owner) \
    static constexpr PrefKey id = PrefKey::kind(name, dflt, owner);
// A flag has no default because a missing key is already an answer. Its type column becomes a
// PrefType value instead of a factory name: giftday turns into PrefKey::Flag("giftday",
// PrefType::String, "periodic gift"). The type still matters, since it says what kind of value is
// written to make the key present.
#define ORVANTA_PREF_FLAG(id, type, name, owner) \
    static constexpr PrefKey id = PrefKey::Flag(name, PrefType::type, owner);
    // Each row becomes one constant here. Two rows with the same identifier fail to compile, but
    // two identifiers with the same stored name would not be caught by this expansion. Identifier
    // and stored name may differ where C++ demands it: IsIOSNewUser3_4 is stored as
    // "IsIOSNewUser3.4", and frogyd4_3 as "4_3frogyd". The two helper macros are dropped right
    // after, while the list macro stays defined and can be expanded again with other helpers.
    ORVANTA_PREF_KEYS(ORVANTA_PREF_KEY, ORVANTA_PREF_FLAG)
#undef ORVANTA_PREF_KEY
#undef ORVANTA_PREF_FLAG

    // Prefixes of the keys that carry the language name (English too: "...English").
    static constexpr std::string_view DailyFinishWordPrefix = "Orvanta_DailyFinishWord";
    // The spelling "Bnous" is part of the stored key. A prefix spelled differently would name a
    // different key and miss the bonus words already saved.
    static constexpr std::string_view DailyFinishBnousWordPrefix = "Orvanta_DailyFinishBnousWord";
    // ShareClass::ClearDailyPlayerPers deletes this key for every language, so completion is
    // forgotten at the daily reset and a reader must accept a missing key.
    static constexpr std::string_view IsDailyCompletePrefix = "Orvanta_IsDailyComplete";
    // The language name follows with no separator, so English gives
    // "Orvanta_IsDailyMulHintUsedEnglish". Deleted by the daily reset along with the other
    // "Orvanta_" prefixes here.
    static constexpr std::string_view IsDailyMulHintUsedPrefix = "Orvanta_IsDailyMulHintUsed";
    // Kept per language like its neighbours, so use in one language's daily puzzle leaves the keys
    // of the other languages untouched until the daily reset deletes them all.
    static constexpr std::string_view IsDailyKeyNumUsedPrefix = "Orvanta_IsDailyKeyNumUsed";
    // A new prefix that must start afresh each day has to be added to the list in ShareClass.cpp
    // as this one is; declaring it here doesn't make the reset delete it.
    static constexpr std::string_view DailyBtnStatePrefix = "Orvanta_DailyBtnState";
    // Treated differently by the daily reset: an existing key is overwritten with a placeholder
    // index instead of being deleted, and a missing one stays missing.
    static constexpr std::string_view DailyLevelIndexPrefix = "DailyLevelIndex";
    // Same text as the single key LastLoginTime, yet the two never meet: the language name is
    // added even for English, giving "LastLoginTimeEnglish". The daily reset leaves these keys
    // alone.
    static constexpr std::string_view LastLoginTimePrefix = "LastLoginTime";
    // The skip-level keys really begin with a blank.
    static constexpr std::string_view SpendTimeOnLevelPrefix = " SpendTimeOnLevel_";
    // Both the leading blank and the closing underscore belong to the key, so English gives "
    // AfterTimeOnLevel_English". Trimming the text before a lookup would name another key.
    static constexpr std::string_view AfterTimeOnLevelPrefix = " AfterTimeOnLevel_";
    // Ends in its own underscore because joining a prefix and a language name adds none.
    static constexpr std::string_view NeedCoinOnLevelPrefix = " NeedCoinOnLevel_";

    // prefix + language name.
    static std::string LanguageSuffixed(std::string_view prefix, int language);
    // Levels completed in a level language: no suffix for English, "_" + level code otherwise.
    static std::string LatestLevel(int language);
    // Bonus words found on the unfinished level: language name + "Ewkey" up to Czech, level code
    // + "Ewkey" after it, plain "Ewkey" for English.
    static std::string Ewkey(int language);
    // Best scores of the mini games: "LetterSwap", "MoleAttack", "Swipe" carry no suffix for
    // English; "Synonyms" and "Antonym" always carry "_" + language name.
    static std::string BestScore(std::string_view game, int language);

    // The element type is a pointer to a registered constant, so the span is only a view: callers
    // must neither free the pointers nor look here for language keys, which exist only as strings
    // built on demand.
    static std::span<const PrefKey* const> All();
    // To visit every key of a family, call its builder with 0 up to count - 1. Each call builds a
    // fresh string, so keep the result in a variable when it is needed more than once.
    static std::span<const PrefFamily> Families();
    // Declared by earlier releases and used by nothing; no new meaning may be given to them.
    static std::span<const std::string_view> Reserved();
    // The registered single key of this name, or null.
    static const PrefKey* Find(std::string_view name);
};
