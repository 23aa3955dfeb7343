#pragma once
// When the seven-day login box is due, and opening it. The box opens at most once a calendar day:
// opening stores today.
#include <string>

class Daily {
public:
    // Whole days since the box last opened: -1 before the first check of the run, 1 when it
    // never opened, 0 once it opened today.
    static inline int dailytype = -1;

    // The template the box opens by ("box7", or the slot machine "dayslot" when chosen).
    static std::string name();
    // The due check; a gap of more than one day restarts the cycle at day 1.
    static void isdadly();
    // Keeps the box's template preloaded for the run.
    static void load();
    // Stores today and opens the box; false (logged) when its template did not open.
    static bool Open();

    static void ResetStatics() { dailytype = -1; }
};
