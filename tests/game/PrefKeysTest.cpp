/*
 * Pins down the names, defaults and saving of the game's preference keys. The first tests compare
 * generated names with literal strings and look for collisions across single keys, language
 * families and reserved names. The others work on the fixture's store: they read missing keys, run
 * the start-up code, and reopen the store to see which changes have really been committed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/state/GameData.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/GameFixture.h"

namespace {

class PrefKeysTest : public game_testing::GameFixture {};

TEST_F(PrefKeysTest, KeyNamesOfFamiliesAndOddEntries) {
    struct Case {
        std::string actual;
        std::string_view expected;
    };
    // Names are spelled out in full because a value saved under one name is not found under
    // another. The irregular ones must stay as they are: language 16 is Japanese in AdsLArr but jp
    // in Ewkey, two names begin with a space, and for language 0 BestScore adds _English to
    // Synonyms but nothing to Swipe.
    const Case cases[] = {
        {ShareClass::AdsLArr[6], "DenmarkadsL"},
        {ShareClass::AdsLArr[7], "PortugalL"},
        {ShareClass::AdsLArr[16], "JapaneseL"},
        {ShareClass::NowlArr[0], "nowL"},
        {ShareClass::NowlArr[2], "FrenchnowL"},
        {ShareClass::RateLArr[0], "RateL"},
        {ShareClass::RateLArr[16], "JapaneseRateL"},
        {ShareClass::FinishWarr[0], "FinishWord"},
        {ShareClass::FinishWarr[1], "GermanFinishWord"},
        {ShareClass::SpeLevelArr[0], "spelevel"},
        {ShareClass::SpeLevelArr[1], "Germanspelevel"},
        {PrefKeys::Ewkey(0), "Ewkey"},
        {PrefKeys::Ewkey(11), "CzechEwkey"},
        {PrefKeys::Ewkey(12), "noEwkey"},
        {PrefKeys::Ewkey(16), "jpEwkey"},
        {PrefKeys::LatestLevel(0), "quelt_model_manager_LevelManager_LatestLevel"},
        {PrefKeys::LatestLevel(9), "quelt_model_manager_LevelManager_LatestLevel_se"},
        {PrefKeys::LanguageSuffixed(PrefKeys::IsDailyCompletePrefix, 0), "Orvanta_IsDailyCompleteEnglish"},
        {PrefKeys::LanguageSuffixed(PrefKeys::DailyFinishBnousWordPrefix, 1),
         "Orvanta_DailyFinishBnousWordGerman"},
        {PrefKeys::LanguageSuffixed(PrefKeys::SpendTimeOnLevelPrefix, 0), " SpendTimeOnLevel_English"},
        {PrefKeys::LanguageSuffixed(PrefKeys::NeedCoinOnLevelPrefix, 15), " NeedCoinOnLevel_Thai"},
        {PrefKeys::BestScore("Swipe", 0), "SwipeBestScore"},
        {PrefKeys::BestScore("MoleAttack", 1), "MoleAttackBestScore_German"},
        {PrefKeys::BestScore("Synonyms", 0), "SynonymsBestScore_English"},
        {std::string(PrefKeys::frogyd4_3.name), "4_3frogyd"},
        {std::string(PrefKeys::IsIOSNewUser3_4.name), "IsIOSNewUser3.4"},
        {ShareClass::DailyFinishWord(), "Orvanta_DailyFinishWordEnglish"},
        {ShareClass::LastLoginTime(), "LastLoginTimeEnglish"},
        {std::string(ShareClass::isInvariantCultureUser_Key), "is_Invariant_CultureUser_Key_0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(PrefKeysTest, NoKeyIsUsedTwiceNorTakesAReservedName) {
    std::set<std::string> seen;
    // One set serves all three loops below, so a family member that equals a single key or a
    // reserved name is caught as well. The second member of insert's result is false when the name
    // was already there.
    auto add = [&](const std::string& key) {
        EXPECT_TRUE(seen.insert(key).second) << "twice: '" << key << "'";
    };
    for (const PrefKey* key : PrefKeys::All()) add(std::string(key->name));
    for (const PrefFamily& family : PrefKeys::Families())
        for (int i = 0; i < family.count; ++i) add(family.key(i));
    for (std::string_view reserved : PrefKeys::Reserved()) add(std::string(reserved));
    // Compares addresses: Find must return the declared key object itself, not an equal copy.
    EXPECT_EQ(PrefKeys::Find("4_3frogyd"), &PrefKeys::frogyd4_3);
    EXPECT_EQ(PrefKeys::Find("nowhere"), nullptr);
}

TEST_F(PrefKeysTest, MissingKeysReadAsTheirDefaults) {
    for (const PrefKey* key : PrefKeys::All()) {
        SCOPED_TRACE(key->name);
        switch (key->type) {
            case PrefType::Int:
                // The login day count is the one integer key that reads as 1 when nothing is
                // stored.
                EXPECT_EQ(key->GetInt(), key->name == "PlayerLoginDaysCount_KEY" ? 1 : 0);
                break;
            case PrefType::Float:
                EXPECT_EQ(key->GetFloat(), 0.0f);
                break;
            case PrefType::String:
                EXPECT_EQ(key->GetString(), "");
                break;
        }
        // Reading a default must not store it, or a later check for the key's presence would give
        // a different answer.
        EXPECT_FALSE(key->Exists());
    }
}

TEST_F(PrefKeysTest, StartUpNeverWritesAPresenceKey) {
    GameData().Start();
    frame();
    for (const PrefKey* key : PrefKeys::All()) {
        // For flagged keys the mere presence carries meaning, so even writing a default at
        // start-up would change what the game concludes from them.
        if (key->flag) {
            EXPECT_FALSE(key->Exists()) << key->name;
        }
    }
    for (const PrefFamily& family : PrefKeys::Families()) {
        // The flag belongs to the whole family, so for an unflagged one the condition is false at
        // once and no member is checked.
        for (int i = 0; family.flag && i < family.count; ++i) {
            EXPECT_FALSE(prefs->HasKey(family.key(i))) << family.key(i);
        }
    }
}

TEST_F(PrefKeysTest, ChangesAreCommittedAtTheEndOfTheFrameAndOnPause) {
    PrefKeys::Totalcoin.SetInt(7);
    // Reopening shows what has been committed, not what is pending in memory: the new value is
    // missing before the frame ends and there after it.
    EXPECT_FALSE(reopenPrefs()->HasKey("Totalcoin"));
    frame();
    EXPECT_EQ(reopenPrefs()->GetInt("Totalcoin"), 7);

    // Written outside a frame (an SDK callback before the app goes to the background).
    PrefKeys::Sound.SetInt(1);
    // No frame runs between the write and the check, so the pause alone has to commit the value.
    eng->setPaused(true);
    EXPECT_EQ(reopenPrefs()->GetInt("Sound"), 1);
    eng->setPaused(false);

    PrefKeys::hsales.SetInt(3);
    // Quitting is the third commit point, again with no frame in between.
    eng->quit();
    EXPECT_EQ(reopenPrefs()->GetInt("hsales"), 3);
}

}  // namespace
