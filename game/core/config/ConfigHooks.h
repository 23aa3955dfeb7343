#pragma once
// Calls from the configuration facade, the daily strategy and the Android helpers into
// subsystems that come later (levels, bonus words, interface texts, the A/B strategies, the hint
// discount, the login box, sound, the ad facade). Each starts as a do-nothing default; the
// subsystem installs its own at start-up, and the call sites work unchanged.
#include <optional>
#include <string>
#include <string_view>

class ConfigHooks {
public:
    virtual ~ConfigHooks() = default;

    // Levels of the current level language.
    virtual int LevelCount() const { return 0; }
    // Forgets the bonus words found on the unfinished level.
    virtual void DeleteLatestBonusWord() {}
    // The interface text of a key in the current language; the key itself when there is none.
    virtual std::string GetStringByKey(std::string_view key) const { return std::string(key); }

    // The hint-price test: whether the player is in a test group, and that group's prices.
    virtual bool IsTestHintUser() const { return false; }
    virtual int TestHintPrice() const { return 0; }
    virtual int TestLetterHintPrice() const { return 0; }
    // The factor of the hint-discount badge while it is shown.
    virtual std::optional<float> HintDiscountFactor() const { return std::nullopt; }

    // The seven-day login box's due check.
    virtual void CheckLoginBoxDue() {}
    virtual void PlayClickSound() {}
    // The ad facade's marker that the game itself is about to leave the app.
    virtual void SetAdPauseType(int /*type*/) {}

    // The hooks in use; the installer keeps ownership, nullptr puts the defaults back.
    static ConfigHooks& current();
    static void Install(ConfigHooks* hooks);
};
