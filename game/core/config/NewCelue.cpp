/*
 * Turns the applied configuration into the player's prices, rewards, offers, switches and
 * notifications. Apply stores it and runs init, which settles the country, then the paying class
 * in chelue::usertype, then the price table Usertype chosen by that class. Later queries combine
 * these results with stored PrefKeys values and the current level and language in ShareClass. Some
 * queries also write: they advance counters or mark an offer as shown, so calling them twice
 * changes the answer.
 */
#include "game/core/config/NewCelue.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/CaseMap.h"
#include "engine/text/Format.h"
#include "game/GameServices.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/CommaList.h"
#include "game/core/config/chelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/content/BonusWordProvider.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"
#include "platform/common/AsciiText.h"

using namespace Server::Data;

namespace {
constexpr std::string_view kTag = "NewCelue";
constexpr std::string_view kNoTest = "x";
constexpr long long kSecondsAt20 = 20 * 3600;

// The interface text of a key in the current language; the key itself when there is none.
std::string UiText(const std::string& key) {
    return Language::LanguageService::Instance().GetStringByKey(key, key);
}

std::string lower(std::string_view text) {
    return platform::asciiLower(text);
}

// Whether the lower-cased configuration string holds the country code anywhere.
bool mentions(const Opt<std::string>& list, const std::string& country) {
    // Only the list is lowered here, so the country must already be lower-case. The empty check
    // matters because searching for an empty string succeeds in every list.
    return !country.empty() && lower(orEmpty(list)).find(country) != std::string::npos;
}

// Entry i of a list, or `fallback` past its end: checked configurations never get there, but
// a broken built-in copy must not either.
template <class T>
T valueAt(const Opt<std::vector<T>>& list, int i, T fallback = T{}) {
    const auto& v = orEmpty(list);
    return i >= 0 && i < int(v.size()) ? v[std::size_t(i)] : fallback;
}

int latestLevel() {
    return quelt::model::LevelManager::GetLatestLevel(ShareClass::languenow);
}

// A draw in [min, max) of a coin range.
int drawRange(RandomEngine& random, const CoinRange& range) {
    return RandomRange(random, range.min, range.max);
}

// "MM/dd/yyyy-MM/dd/yyyy" in the invariant culture, both ends included.
bool todayWithin(std::string_view range) {
    // Exactly one dash is accepted, since it separates the two dates; none or a second one turns
    // the range off without a log line.
    auto dash = range.find('-');
    if (dash == std::string_view::npos || range.find('-', dash + 1) != std::string_view::npos) return false;
    const auto& invariant = CultureInfo::InvariantCulture();
    auto from = invariant.Parse(range.substr(0, dash));
    auto to = invariant.Parse(range.substr(dash + 1));
    if (!from || !to) {
        engine::Log::warning(kTag,
                             "the date range '" + std::string(range) + "' does not parse; the test is off");
        return false;
    }
    // Both sides are cut to whole days, so the last day counts until midnight.
    DateTime today = DateTime::Now().Date();
    return from->Date() <= today && today <= to->Date();
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder cannot loop forever.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

NewCelue::NewCelue() {
    single = this;
}

NewCelue::~NewCelue() {
    // A newer facade may have taken over the pointer already; destroying the older one must not
    // clear it.
    if (single == this) single = nullptr;
}

const StrategyBean& NewCelue::strategies() const {
    // A static empty record lets callers keep the returned reference when no configuration has
    // been applied.
    static const StrategyBean none;
    return config ? config->strategies() : none;
}

const UpdateBean& NewCelue::update() const {
    static const UpdateBean none;
    return config ? config->update() : none;
}

void NewCelue::Apply(ConfigClass configuration) {
    config = std::move(configuration);
    init();
}

// The order matters: isContryA sets contry and ContryA, which puanduanUsertype and initReviewType
// read, and puanduanUsertype sets the class by which initUsertype and initVedio pick their tables.
void NewCelue::init() {
    isContryA();
    puanduanUsertype();
    initReviewType();
    initUsertype();
    initVedio();
    chelue::teCelue();
    CleanTestContry();
    ShareClass::InitAppsInstalledState();
}

// --- Country and tests ---

void NewCelue::isContryA() {
    // An unknown country is stored empty and asked for again at each start until it is known.
    if (PrefKeys::Contry.GetString().empty()) GetConuntry();
    contry = PrefKeys::Contry.GetString();
    const auto& s = strategies();
    ContryA = mentions(orEmpty(s.Video).PayCountry, contry);
    RateA = mentions(valueAt(orEmpty(s.Review).TypeArr, 0).Country, contry);
}

int NewCelue::LevelCount() {
    auto provider = quelt::model::LevelManager::GetLevelProvider();
    return provider ? provider->GetTotalLevelCount() : 0;
}

void NewCelue::GetConuntry() {
    if (ShareClass::IfNotAndroid()) {
        PrefKeys::Contry.SetString("in");
        return;
    }
    std::string country = lower(ShareClass::GetISOCountryCode());
    // Stored before the groups are drawn, because IsTestWordContry reads the country back from the
    // preferences.
    PrefKeys::Contry.SetString(country);
    if (!single) return;
    RandomEngine& random = single->random;
    // One draw serves two tests: a = 7 gives word group 3 and, for "in", discount group 1. The
    // other two tests draw afresh. 1000 divides evenly by 4 and by 2, so the groups are equally
    // likely.
    int a = RandomRange(random, 0, 1000);
    if (single->IsTestWordContry()) PrefKeys::wordtest4_8.SetInt(a % 4);
    if (country == "in") {
        PrefKeys::discounttype4_6.SetInt(a % 2);
        PrefKeys::indiatest4_7.SetInt(RandomRange(random, 0, 1000) % 4);
    }
    if (country == "ca" || country == "gb")
        PrefKeys::testluckwheel4_7.SetInt(RandomRange(random, 0, 1000) % 2);
}

// Compares whole list entries, unlike mentions. It reads the stored country rather than contry,
// which is not yet set when GetConuntry calls this.
bool NewCelue::IsTestWordContry() const {
    std::string country = PrefKeys::Contry.GetString();
    auto list = CommaList::Split(lower(orEmpty(strategies().Test_Level_TestCountry_V4_8)));
    return !country.empty() && std::find(list.begin(), list.end(), country) != list.end();
}

void NewCelue::CleanTestContry() {
    if (IsTestWordContry()) return;
    // Groups 1 to 3 lose the FinishWarr[0] entry and the latest bonus words when their country is
    // not in the test; group 0 keeps them. The group has to be read before its key is deleted
    // below.
    if (PrefKeys::wordtest4_8.GetInt() > 0) {
        GameContext::prefs().DeleteKey(ShareClass::FinishWarr[0]);
        quelt::model::LevelManager::GetBonusWordProvider()->DeleteLatestBonusWord();
    }
    PrefKeys::wordtest4_8.Delete();
}

void NewCelue::puanduanUsertype() {
    const auto& video = orEmpty(strategies().Video);
    // A recorded purchase decides first, so neither the level nor the day limit can take the
    // paying class away.
    if (PrefKeys::hsales.GetInt() != 0) {
        chelue::usertype = true;
        return;
    }
    // Seven times the latest level is measured against LevelReach: with a limit of 140, level 20
    // gives 140 and goes on, level 21 gives 147 and ends as non-paying.
    if (7 * latestLevel() > video.LevelReach.value_or(0)) {
        chelue::usertype = false;
        return;
    }
    int d = chelue::dayanz();
    // Up to day value 15 a ContryA player counts as paying at once; others need a Tosc value above
    // OpenStoreTimes and a day value of at least 5.
    chelue::usertype =
        d <= 15 && (ContryA || (PrefKeys::Tosc.GetInt() > video.OpenStoreTimes.value_or(0) && d > 4));
}

void NewCelue::initUsertype() {
    const auto& types = orEmpty(strategies().User_type);
    Usertype = orEmpty(chelue::usertype ? types.Pay_User : types.NoPay_User);
}

void NewCelue::initVedio() {
    const auto& video = orEmpty(strategies().Video);
    // An absent value keeps the daily strategy's default.
    chelue::freecoin = video.NoPaycoin.value_or(chelue::freecoin);
    int d = chelue::dayanz();
    // The first row whose Days lies above d wins, so rows must be in rising order. With Days 3 and
    // 7, d = 3 takes the second row; past the last row the chelue values stay as they were.
    for (const auto& row : orEmpty(chelue::usertype ? video.Pay : video.NoPay)) {
        if (d < row.Days.value_or(0)) {
            chelue::freetime = row.Time_Interval.value_or(chelue::freetime);
            chelue::freenumb = row.Times.value_or(chelue::freenumb);
            break;
        }
    }
    // Runs after the table so that groups 2 and 3 override it. Groups 1 and 3 set IndiaTest, so
    // group 3 gets both changes.
    int group = PrefKeys::indiatest4_7.GetInt();
    if (group == 2 || group == 3) {
        chelue::freecoin = 20;
        chelue::freenumb = 100;
        chelue::freetime = 0;
    }
    if (group == 1 || group == 3) IndiaTest = true;
}

// Rtype is the row of Review.TypeArr that getRtype reads: 0 for countries named in the first row,
// otherwise 1 for ContryA and 2 for the rest.
void NewCelue::initReviewType() {
    if (mentions(valueAt(orEmpty(strategies().Review).TypeArr, 0).Country, contry))
        Rtype = 0;
    else
        Rtype = ContryA ? 1 : 2;
}

// --- Prices and rewards ---

int NewCelue::GetInitCoins() const {
    return Usertype.Init_Coins.value_or(0);
}

int NewCelue::GethintPrice() const {
    auto& services = GameServices::current();
    auto& tests = *services.strategies;
    int price = tests.IsTestHintUser() ? tests.TestHintPrice() : Usertype.Hint_Price.value_or(0);
    // The discount applies to the test price as well, and the cast drops the fraction: 25 at 0.5
    // becomes 12. A price of 1 would become 0, which the last line lifts back to 1.
    if (auto factor = services.guides->HintDiscountFactor()) price = int(float(price) * *factor);
    return std::max(price, 1);  // a hint is never free or paid for by the player's wallet
}

int NewCelue::GetLetterHintsCoins(int n) const {
    auto& tests = *GameServices::current().strategies;
    if (tests.IsTestHintUser()) return tests.TestLetterHintPrice();
    // Three is priced before the clamp, which would otherwise treat it as 4. Counts 4 to 7 map to
    // entries 0 to 3; 9 pays entry 3.
    if (n == 3) return 150;
    return valueAt(Usertype.LetterHints_Coins4_7, std::clamp(n, 4, 7) - 4);
}

int NewCelue::GetDefinition(int length) const {
    // A shorter list prices every longer count at its last entry, never at nothing.
    const auto& prices = orEmpty(Usertype.Definition0_7);
    if (prices.empty()) return 0;
    return prices[size_t(std::clamp(length, 0, int(prices.size()) - 1))];
}

int NewCelue::GetPackageReward() {
    // The first entry whose pack limit reaches the current pack wins, so limits must rise through
    // the list. Unparsable entries are skipped; when none fits, the reward is 90 to 99.
    for (const auto& entry : orEmpty(Usertype.Package_reward)) {
        auto reward = CommaList::Reward(entry);
        if (reward && reward->pack >= ShareClass::Pack) return drawRange(random, reward->coins);
    }
    return RandomRange(random, 90, 100);
}

int NewCelue::getSpinCoin() {
    // Prob values are tenths, added up until they pass r. With 5, 3 and 2, r = 6 fails at 5 and
    // passes at 8, choosing the second item. If its coin range does not parse, the loop ends and
    // the general range below applies.
    int r = RandomRange(random, 0, 1000) % 10;
    int sum = 0;
    for (const auto& item : orEmpty(Usertype.Spin_Reward)) {
        sum += item.Prob.value_or(0);
        if (r < sum) {
            if (auto range = CommaList::Range(orEmpty(item.Coins))) return drawRange(random, *range);
            break;
        }
    }
    return RandomRange(random, 90, 120);
}

// Sets specialTime along with the returned coins, so read specialTime after this call.
int NewCelue::ToSpecialCoin() {
    bool paying = PrefKeys::hsales.GetInt() != 0;
    specialTime = paying ? 1200 : 1500;
    return paying ? 500 : 200;
}

// --- Switches ---

bool NewCelue::fbactive() const {
    // The limit is exclusive: 3 admits usertype4_0 values 0 to 2, and 0 admits none of them.
    return PrefKeys::usertype4_0.GetInt() < strategies().Facebook_enable.value_or(0);
}

bool NewCelue::MulActive() const {
    if (strategies().LetterHints_enable.value_or(0) < PrefKeys::usertype4_0.GetInt() || ShareClass::guan < 30)
        return false;
    const std::string& scene = GameContext::engine().scenes().activeSceneName();
    bool themeBoard = scene == "Game2" || scene == "Game2_New";
    // On the two theme scenes the level stored in mulhintLV is left out; other scenes ignore that
    // value.
    return !themeBoard || ShareClass::guan != PrefKeys::mulhintLV.GetInt();
}

bool NewCelue::SkipLevelActive(int n) const {
    if (n <= 4 || PrefKeys::usertype4_0.GetInt() >= skip().SkipLevelsEnable.value_or(0)) return false;
    // guan counts from zero, so the last level, with nothing after it to skip to, is refused: of
    // 100 levels, 98 passes and 99 does not.
    return ShareClass::guan < LevelCount() - 1;
}

const SkiplevelBean& NewCelue::skip() const {
    return orEmpty(strategies().SkipLevel);
}

int NewCelue::skipCoin() const {
    return skip().SkipLevelsCoins.value_or(0);
}

// Each configured factor is scaled by both arguments: factors 2 and 3 with L = 5 and w = 4 give 40
// and 60. An absent list gives no thresholds.
std::vector<int> NewCelue::skipnum(int L, int w) const {
    std::vector<int> thresholds;
    for (int factor : orEmpty(skip().SkipLevelsTimes_Letter_Words_X)) thresholds.push_back(factor * L * w);
    return thresholds;
}

DateTime NewCelue::DiscountStoptime() const {
    int v = strategies().Test_India_HintDiscount_V4_6.value_or(0);
    // An absent or zero value becomes a day long past, which ends the discount. The digits split
    // as year, month and day: 20100901 gives "2010-09-01 23:59:59", so the named day is included
    // whole.
    if (v == 0) v = 20100901;
    std::string text = engine::format("{0}-{1:00}-{2:00} 23:59:59", v / 10000, (v % 10000) / 100, v % 100);
    auto parsed = CultureInfo::InvariantCulture().Parse(text);
    if (parsed) return *parsed;
    engine::Log::warning(kTag, "the discount end " + std::to_string(v) + " is no date; the discount is over");
    return DateTime{2010, 9, 1, 23, 59, 59};
}

// --- Update reminder and rating ---

int NewCelue::getRemindTimes() const {
    // The stored version is a float (4.8 may be 4.7999...): compare its rounded tenths.
    long tenths = std::lround(double(PrefKeys::Version_Orvanta2.GetFloat()) * 10.0);
    // RemindVersion lists versions in tenths, so 4.8 is looked up as 48. The first record naming
    // it supplies the count.
    for (const auto& type : orEmpty(update().Type)) {
        for (int m : CommaList::Ints(orEmpty(type.RemindVersion)).value_or(std::vector<int>{}))
            if (m == tenths) return type.RemindTimes.value_or(0);
    }
    // A version that no record names also clears the stored reminder count.
    PrefKeys::remindCountVersion3_0.SetInt(0);
    return 0;
}

std::array<std::string, 3> NewCelue::getUpdateContent() const {
    const auto& popup = orEmpty(update().Popup);
    int language = ShareClass::languenow;
    return {engine::toUpperPerCodePoint(orEmpty(popup.Title).getValue(language)),
            orEmpty(popup.Content).getValue(language), orEmpty(popup.Button).getValue(language)};
}

std::string NewCelue::GetAppid() const {
    const std::string& configured = orEmpty(update().NewAppID);
    // The update record may only send players to this app's own store page.
    if (!configured.empty() && configured != kAppId)
        engine::Log::warning(kTag, "the update record names another app ('" + configured + "'); ignored");
    return std::string(kAppId);
}

int NewCelue::getRtype() const {
    // -1 stands for no rating prompt throughout this method; an existing rted key rules it out for
    // good.
    if (PrefKeys::rted.Exists()) return -1;
    // valueAt returns a copy, and binding it to this reference keeps it alive to the end of the
    // method.
    const auto& row = valueAt(orEmpty(strategies().Review).TypeArr, Rtype);
    auto levels = CommaList::Ints(orEmpty(row.Level)).value_or(std::vector<int>{});
    auto types = CommaList::Ints(orEmpty(row.Type)).value_or(std::vector<int>{});
    // Level and Type are parallel lists, with levels counted from one. For Level "10,25" and Type
    // "1,2", guan 24 finds 25 at index 1 and yields type 2; a shorter Type list yields -1.
    auto at = std::find(levels.begin(), levels.end(), ShareClass::guan + 1);
    if (at == levels.end()) return -1;
    std::size_t i = std::size_t(at - levels.begin());
    if (i >= types.size()) return -1;
    bool newerLevel =
        GameContext::prefs().GetInt(ShareClass::RateLArr[ShareClass::languenow]) < ShareClass::guan;
    return newerLevel ? types[i] : -1;
}

std::string NewCelue::getRcontent(int n) const {
    if (ShareClass::languenow == 0) return valueAt(orEmpty(strategies().Review).Content, n);
    return UiText("Ratetext" + std::to_string(n));
}

// --- Offers ---

bool NewCelue::isHasAds() {
    // Has side effects on the way to an answer: it stores the level or day of an offer and counts
    // games, so call it once per occasion, not as a plain query.
    const auto& removeAds = orEmpty(strategies().RemoveADS);
    if (PrefKeys::hsales.GetInt() != 0) return false;
    if (PrefKeys::removePopTimes.GetInt() > removeAds.PopupTimes.value_or(0)) return false;

    // The "x" marker is tested first, so a test that is switched off never logs a warning about
    // its date range.
    bool testOn =
        lower(orEmpty(removeAds.TestCountry)) != kNoTest && todayWithin(orEmpty(removeAds.TestDate));
    const auto& item = orEmpty(testOn ? removeAds.Test : removeAds.Nomal);

    const std::string& levelKey = ShareClass::AdsLArr[ShareClass::languenow];
    // The strict comparison allows one offer per level and language, and none on levels below the
    // last one stored.
    if (GameContext::prefs().GetInt(levelKey) < ShareClass::guan &&
        CommaList::Contains(orEmpty(item.Level), ShareClass::guan + 1)) {
        GameContext::prefs().SetInt(levelKey, ShareClass::guan);
        return true;
    }

    int d = chelue::dayanz();
    if (PrefKeys::RemAdsDay.GetInt() == d) return false;
    // Counts only checks that got past the conditions above. Equality means one chance: with
    // DayLevel 3 the third check can offer, and the fourth cannot.
    if (++numberGame != item.DayLevel.value_or(0)) return false;
    if (!CommaList::Contains(orEmpty(item.Day), d)) return false;
    PrefKeys::RemAdsDay.SetInt(d);
    return true;
}

int NewCelue::speAdd(int n, RandomEngine& draw) const {
    const auto& s = strategies();
    const PriceList& list = PrefKeys::buytypebig.Exists() ? orEmpty(s.Special_Offer_LargePayUser).getValue(n)
                                                          : orEmpty(s.SpecialOffer).getValue(n);
    // Weights are tenths, as in getSpinCoin, but the result is the index: 6, 3 and 1 with r = 8
    // give 1. Weights adding up to less than 10 leave the rest to index 0, which is also the
    // answer for an empty list.
    int r = RandomRange(draw, 0, 10);
    int sum = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        sum += list[i].Prob.value_or(0);
        if (r < sum) return int(i);
    }
    return 0;
}

void NewCelue::IsbigR() {
    int product = PrefKeys::hsales.GetInt();
    if (product <= 0) return;
    // Each call counts as one purchase, so call it once per purchase. The third purchase or one of
    // the listed products sets buytypebig, whose existence moves speAdd to the large-payer list.
    int count = PrefKeys::buynums4_4.GetInt() + 1;
    PrefKeys::buynums4_4.SetInt(count);
    static constexpr int kBigProducts[] = {4, 5, 6, 7, 8, 13, 14, 15};
    bool bigProduct =
        std::find(std::begin(kBigProducts), std::end(kBigProducts), product) != std::end(kBigProducts);
    if (!PrefKeys::buytypebig.Exists() && (count > 2 || bigProduct)) PrefKeys::buytypebig.SetInt(1);
}

// --- Lucky wheel ---

const LuckyWheelBean& NewCelue::luckwheel() const {
    return orEmpty(strategies().LuckyWheel);
}

int NewCelue::luckwheelCost() const {
    return luckwheel().Cost.value_or(0);
}

int NewCelue::LuckSelect() {
    int t = PrefKeys::luckywheeltotal.GetInt();
    PrefKeys::luckywheeltotal.SetInt(t + 1);
    int range = luckwheel().RepeatRange.value_or(0);
    // Range 0 uses the running total, -1 stays at the first roll, and other values repeat in
    // cycles: range 5 at total 12 gives k = 2. Testing for 0 first also avoids a division by zero.
    int k = range == 0 ? t : range == -1 ? 0 : t % range;
    int index = 0;
    for (const auto& row : orEmpty(luckwheel().Strategy)) {
        if (k < row.RollTimes.value_or(0)) {
            index = row.seletItem(random);
            break;
        }
    }
    // An index past the end falls back to entry 0, and an empty list to a default item.
    return valueAt(luckwheel().Probability, index, valueAt(luckwheel().Probability, 0)).GetNum(random);
}

// --- Notifications ---

void NewCelue::sentNotice() {
    if (!config) return;
    const auto& notification = orEmpty(strategies().Notification);
    scheduleAt20(orEmpty(notification.BarDays), false);
    // The bar list is scheduled on every platform, the banner list on Android alone.
    if (!ShareClass::IfNotAndroid()) scheduleAt20(orEmpty(notification.BannerDays), true);
}

void NewCelue::scheduleAt20(std::string_view days, bool banner) {
    long long toTwenty = kSecondsAt20 - CalendarDays::SecondsOfDay(DateTime::Now());
    for (int n : CommaList::Ints(days).value_or(std::vector<int>{})) {
        // At 18:00, toTwenty is 7200, so n = 1 waits 93600 seconds. At 21:00 it is -3600: n = 0 is
        // skipped and n = 1 waits 82800.
        long long delay = toTwenty + 86400LL * n;
        if (delay <= 0) continue;  // 20:00 of that day has passed already
        std::string text = getNoticeContent(n);
        if (text.empty()) continue;
        if (banner)
            tuisong::send(n, 0, text, delay);
        else
            tuisong::notice(n, delay, text);
    }
}

std::string NewCelue::getNoticeContent(int day) {
    const auto& entries = orEmpty(strategies().Notification).Content;
    const auto& list = orEmpty(entries);
    auto found = std::find_if(list.begin(), list.end(), [day](const NotificationItemBean& e) {
        return intInarr(orEmpty(e.Days), day);
    });
    // An empty result makes scheduleAt20 skip the day.
    if (found == list.end()) return {};
    int i = int(found - list.begin());
    int language = ShareClass::languenow;
    std::string text = orEmpty(found->Sentence).getValue(language);
    // The entry's position sets its kind. sendtype is overwritten for each day handled, so the
    // last one stands, while giftday keeps the smallest day seen.
    sendtype = i > 0 ? 1 : 3;

    int builtIn = 0;
    if (i >= 2) {
        giftday = std::min(giftday, day);
        builtIn = 2;
    } else if (i == 1) {
        builtIn = 1;
        // Without a word to insert, the second entry borrows the first entry's sentence, or the
        // text "tuisong0" when that sentence is "x".
        if (!tuisong::tui_word) {
            text = orEmpty(list.front().Sentence).getValue(language);
            if (lower(text) != kNoTest) return text;
            builtIn = 0;
        }
    }
    // "x" asks for the interface text instead: entry 4 has builtIn 2 and reads "tuisong2". builtIn
    // is still 1 here only if tui_word is set, so it can be dereferenced below.
    if (lower(text) == kNoTest) text = UiText("tuisong" + std::to_string(builtIn));
    // The word goes in literally: the sentence is never read as a format pattern.
    if (builtIn == 1) replaceAll(text, "{0}", *tuisong::tui_word);
    return text;
}

bool NewCelue::intInarr(std::string_view list, int day) {
    return CommaList::Contains(list, day);
}
