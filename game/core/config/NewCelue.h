#pragma once
// The single facade over the strategy configuration. The start-up scene creates it before the
// download; once the configuration is applied (init), every price, reward, switch, text and
// offer rule of the game is asked here instead of in the document.
//
// Country codes are lower-case two-letter network codes; a "contains" test looks for the code
// anywhere in the lower-cased configuration string. Switches compare with "usertype4_0".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/ConfigClass.h"
#include "game/core/config/RandomRange.h"
#include "game/core/util/DateTime.h"

class NewCelue {
public:
    // The app's own store package id; the only one the update record may send the player to.
    static constexpr std::string_view kAppId = "com.orvanta.legacy";

    // The one instance; set by the constructor, cleared by the destructor.
    static inline NewCelue* single = nullptr;
    NewCelue();
    ~NewCelue();
    NewCelue(const NewCelue&) = delete;
    NewCelue& operator=(const NewCelue&) = delete;

    std::optional<Server::Data::ConfigClass> config;  // none until applied
    std::string contry;
    bool ContryA = false;  // the country is a pay country of the video record
    bool RateA = false;    // the country is in the first rating row
    int Rtype = 0;         // the rating row used: 0, 1 or 2
    Server::Data::Usertype Usertype;
    int numberGame = 0;   // calls of the remove-ads day rule in this run
    int specialTime = 0;  // seconds of the short second offer window (ToSpecialCoin)
    int sendtype = 0;     // notification kind of the last text chosen
    static inline bool IndiaTest = false;
    static inline int giftday = 7;  // days from a notification schedule to the next gift day

    // Stores the configuration and applies it.
    void Apply(Server::Data::ConfigClass configuration);
    // Country, profile, rating row, prices, free videos, today's offer, test-country clean-up,
    // installed sibling apps: in this order.
    void init();

    // Country and tests.
    void isContryA();
    // Detects and stores the country once; draws the test groups of that country.
    static void GetConuntry();
    // Levels of the current level language (0 before the level list is read).
    static int LevelCount();
    bool IsTestWordContry() const;
    void CleanTestContry();
    void puanduanUsertype();
    void initUsertype();
    void initVedio();
    void initReviewType();

    // Prices and rewards of the player's profile.
    int GetInitCoins() const;
    int GethintPrice() const;
    // For a word of n letters (3 to 7).
    int GetLetterHintsCoins(int n) const;
    int GetDefinition(int length) const;
    int GetPackageReward();
    int getSpinCoin();
    int ToSpecialCoin();

    // Switches.
    bool fbactive() const;
    bool MulActive() const;
    // The same, for a board that knows whether it is the theme board.
    bool MulActive(bool themeBoard) const;
    bool SkipLevelActive(int n) const;
    const Server::Data::SkiplevelBean& skip() const;
    int skipCoin() const;
    std::vector<int> skipnum(int L, int w) const;
    // The last second of the hint discount.
    DateTime DiscountStoptime() const;

    // Update reminder and rating.
    int getRemindTimes() const;
    std::array<std::string, 3> getUpdateContent() const;  // title (upper case), text, button
    std::string GetAppid() const;
    int getRtype() const;
    std::string getRcontent(int n) const;

    // Offers.
    bool isHasAds();
    // Index into today's price list of tier n; drawn from `random` (the daily strategy's own).
    int speAdd(int n, RandomEngine& random) const;
    int speAdd(int n) { return speAdd(n, random); }
    static void IsbigR();

    // Lucky wheel.
    const Server::Data::LuckyWheelBean& luckwheel() const;
    int luckwheelCost() const;
    int LuckSelect();

    // Local notifications at 20:00 on the configured days.
    void sentNotice();
    std::string getNoticeContent(int day);
    static bool intInarr(std::string_view list, int day);

    // The facade's draws (country test groups, rewards, the wheel); tests seed it.
    RandomEngine random = MakeRandomEngine();

private:
    const Server::Data::StrategyBean& strategies() const;
    const Server::Data::UpdateBean& update() const;
    void scheduleAt20(std::string_view days, bool banner);
};
