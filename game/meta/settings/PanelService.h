#pragma once
// The panels other screens hand over to: pause, settings, quit, the update reminder, the rating
// request, the dictionary of a level or a word, and the skip-level offer.
#include <string>
#include <string_view>
#include <vector>

class PanelService {
public:
    virtual ~PanelService() = default;

    // The pause panel of this template (the board's or the daily board's).
    virtual void OpenPause(std::string_view templateName) = 0;
    virtual void OpenSetting(std::string_view templateName) = 0;
    virtual void OpenQuit() = 0;
    // The home chain after the hint-discount offer: the update reminder, with the gift or the
    // login box after it; true when it opened a panel.
    virtual bool gxts() = 0;
    // The rating request: opens when due (true); and whether one is pending.
    virtual bool OpenRate() = 0;
    virtual bool RatePending() const = 0;

    virtual void OpenLevelDictionary() = 0;
    // The word meaning panel for `word`; `emptyCells` are the word's letter indexes still empty
    // (none for the definition tutorial's free look-up).
    virtual void OpenMeaning(const std::string& word, const std::vector<int>& emptyCells) = 0;
    virtual void OpenSkipLevelOffer() = 0;
};
