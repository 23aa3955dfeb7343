#pragma once
// The daily strategy derived from the configuration: today's special offer (product id, prices,
// extra percentage, coins), the free-video limits and the player's profile. Today's offer is
// drawn once per install day and kept for the rest of that day.
#include <array>
#include <string>

#include "game/core/config/RandomRange.h"

class chelue {
public:
    static inline bool usertype = false;  // paying profile
    static inline bool countryA = false;
    static inline int freenumb = 12;  // free videos per day
    static inline int freetime = 60;  // minutes between free videos
    static inline int freecoin = 20;  // coins per free video
    static inline int buyid = 0;      // today's offer product id, 9 to 18
    static inline float nowM = 0;     // today's offer price
    static inline float oldM = 0;     // the struck-out former price
    static inline std::string Extr;   // extra percentage text
    static inline int speCoinNum = 0;

    static constexpr int kFirstOffer = 9;
    static constexpr int kLastOffer = 18;
    static constexpr int kDefaultOffer = 10;

    // Whole days since the install date ("anzhuandate").
    static int dayanz();
    // A new install day: remembers it and resets the day's video count.
    static void dayeach();
    // Fixes today's offer; the same all day, drawn again on the next.
    static void teCelue();
    // Draws today's offer id and stores it in "TodayspecialId".
    static void TadayTeid();
    // The coins of offer product `id` (9 to 18); 0 for any other id.
    static int OfferCoins(int id);

    // The daily strategy's own draws, apart from every other user of randomness; tests seed it.
    static RandomEngine& Random();
    // Puts every static back to its initial value.
    static void Reset();

private:
    static constexpr std::array<float, 10> nowMarr{0.99f,  1.99f,  2.99f, 4.99f, 9.99f,
                                                   19.99f, 49.99f, 1.99f, 1.99f, 0.99f};
    static constexpr std::array<float, 10> oldMarr{1.99f,  3.99f,   5.99f, 10.99f, 22.99f,
                                                   49.99f, 139.99f, 4.39f, 4.99f,  2.99f};
    static constexpr std::array<const char*, 10> Extrarr{"100", "100", "100", "120", "130",
                                                         "150", "180", "120", "150", "200"};
};
